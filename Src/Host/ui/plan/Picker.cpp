/*
 * Turns clicks, boxes and keys into changes of the selection, and hands the result to the command
 * that asked for it. What can be hit follows from the focus type, the floor and the filter of the
 * running pick, all read afresh on each call, so the class keeps no state besides the service.
 * Hits go through candidates() and touches() to select(), which takes whole chains during a pick.
 * deliver() then reduces each chain to its first object and calls back; picks of straight bars
 * keep their bars in a selection set of their own.
 */
#include "Picker.h"

#include "BarPicking.h"
#include "Host/model/CommandLog.h"
#include "Host/model/ElementKinds.h"
#include "Host/rebar/column/Columns.h"
#include "PlanStyle.h"

#include <QPainterPath>

namespace host {
namespace {

/// Whether some of what the plan shows of the object lies in the box.
bool touches(const IHXVElementDrawObj* object, const QRectF& box)
{
    // Bars are hit along their line, other objects anywhere within their closed outline, so a
    // small box inside a slab touches it.
    const QLineF bar = barLineOf(object);
    QPainterPath path;
    if (bar.isNull()) {
        path.addPolygon(object->shape()->outline());
        path.closeSubpath();
    } else {
        path.moveTo(bar.p1());
        path.lineTo(bar.p2());
    }
    return path.intersects(box);
}

// Keeps the order of first appearance. With A, B and C of one chain selected, the result holds A
// once.
std::vector<IHXVElementDrawObj*> firstOwnersOf(const QList<IHXVElementDrawObj*>& objects)
{
    std::vector<IHXVElementDrawObj*> firsts;
    QSet<IHXVElementDrawObj*> seen;
    for (IHXVElementDrawObj* object : objects) {
        if (IHXVElementDrawObj* first = object->firstOwner(); !seen.contains(first)) {
            seen << first;
            firsts.push_back(first);
        }
    }
    return firsts;
}

} // namespace

// The running command's callback outranks the table, and kAnyElementType from it counts as no
// answer. The switch to foundation beams applies only to the table's type, not to one the callback
// names.
int Picker::focusType() const
{
    if (!isPicking())
        return m_service->state()->currentElementType();
    // The callback of a window that has been closed names no type.
    if (const auto& named = running().callbacks.elementType; named && named() != kAnyElementType)
        return named();
    const bool inFoundation = m_service->state()->contextCode() == HostContext::FoundationBeam;
    return pick()->elementType == TElementType::Beam && inFoundation ? TElementType::FoundationBeam
                                                                     : pick()->elementType;
}

QString Picker::prompt() const
{
    if (!isPicking())
        return "点选或框选图元，Delete 删除；滚轮缩放，按住中键平移";
    return QStringLiteral("请选择%1：点选、框选或 Ctrl+A 全选；右键或 Enter 确认，Esc 退出")
        .arg(QString(picks(PickCommand::StraightBars)          ? "%1纵筋"
                     : picks(PickCommand::ObjectsOfUpperFloor) ? "上层%1"
                                                               : "%1")
                 .arg(elementKind(focusType()).name));
}

// An upper-floor pick looks only at the floor above, and finds nothing if there is none.
QList<IHXVElementDrawObj*> Picker::candidates(int elementType) const
{
    const IHXVFloor* floor = m_service->state()->currentFloor();
    if (floor && picks(PickCommand::ObjectsOfUpperFloor))
        floor = floorAbove(Model::of(m_service->model()), floor->id(), 1);
    if (!floor)
        return {};
    // Such a pick's window names no type, and may have been opened in the other context.
    if (picks(PickCommand::BeamsOfBothKinds))
        return floor->drawObjs({TElementType::Beam, TElementType::FoundationBeam});
    return accepted(floor->drawObjs({elementType}));
}

// Runs when objects are looked up and again on delivery, since the filter reads callbacks whose
// answers can change in between.
QList<IHXVElementDrawObj*> Picker::accepted(QList<IHXVElementDrawObj*> objects) const
{
    if (const PickCommand* command = pick(); command && command->accepts) {
        const auto refused = [&](IHXVElementDrawObj* object) { return !command->accepts(object, running()); };
        objects.erase(std::remove_if(objects.begin(), objects.end(), refused), objects.end());
    }
    return objects;
}

/// The kind in focus comes first. Outside a pick, anything else that can be seen follows, from the top down.
IHXVElementDrawObj* Picker::objectAt(QPointF point, double tolerance) const
{
    // During a pick the loop below adds nothing, so only the focus type can be hit.
    std::vector<int> elementTypes{focusType()};
    for (auto layer = std::rbegin(kPlanLayers); layer != std::rend(kPlanLayers) && !isPicking(); ++layer) {
        if (!layer->onlyInFocus)
            elementTypes.push_back(layer->elementType);
    }

    // The tolerance goes to each side: 200 mm makes a square of 400 mm.
    const QRectF spot = QRectF(point, point).adjusted(-tolerance, -tolerance, tolerance, tolerance);
    for (const int elementType : elementTypes) {
        for (IHXVElementDrawObj* object : candidates(elementType)) {
            if (touches(object, spot))
                return object;
        }
    }
    return nullptr;
}

void Picker::click(QPointF point, double tolerance, bool extend)
{
    IHXVElementDrawObj* object = objectAt(point, tolerance);
    if (object && picks(PickCommand::StraightBars))
        return toggleBarsAt(object, point, tolerance);
    IHXVSelection* selection = m_service->state()->selection();
    // In a pick, a second click takes an object out again, with its whole chain. In plain
    // selecting that needs `extend`; without it, the clicked object becomes the only one selected.
    if ((extend || isPicking()) && selection->contains(object)) {
        for (IHXVElementDrawObj* owner : withChain(object))
            selection->remove(owner);
    } else {
        select({object}, extend);
    }
}

void Picker::selectIn(const QRectF& box, bool extend)
{
    QList<IHXVElementDrawObj*> touched;
    for (IHXVElementDrawObj* object : candidates(focusType())) {
        if (touches(object, box))
            touched << object;
    }
    // For straight bars, the touched columns only tell where to look, and `extend` plays no part.
    if (picks(PickCommand::StraightBars))
        selectBars(touched, box);
    else
        select(touched, extend);
}

void Picker::selectAll()
{
    if (picks(PickCommand::StraightBars))
        selectBars(candidates(focusType()));
    else
        select(candidates(focusType()), false);
}

// In plain selecting an object stands alone. In a pick the walk starts at the first owner, so a
// click on B in the chain A, B, C yields all three.
QList<IHXVElementDrawObj*> Picker::withChain(IHXVElementDrawObj* object) const
{
    if (!object || !isPicking())
        return {object};
    QList<IHXVElementDrawObj*> chain;
    for (IHXVElementDrawObj* owner = object->firstOwner(); owner; owner = owner->nextOwner())
        chain << owner;
    return chain;
}

void Picker::select(const QList<IHXVElementDrawObj*>& objects, bool extend)
{
    IHXVSelection* selection = m_service->state()->selection();
    selection->beginUpdate();
    // A pick keeps what it has, whatever `extend` says. In plain selecting, a box that touches
    // nothing clears the selection.
    if (!extend && !isPicking())
        selection->clear();
    for (IHXVElementDrawObj* object : objects) {
        // When a box touches A, B and C of one chain, A brings in all three, and B and C are
        // passed over here.
        if (selection->contains(object))
            continue;
        for (IHXVElementDrawObj* owner : withChain(object))
            selection->add(owner);
    }
    selection->endUpdate();
}

// Without a running pick this does nothing, so Enter and the right button are harmless in plain
// selecting.
void Picker::deliver()
{
    const PickCommand* command = pick();
    if (!command)
        return;

    // A copy, since the callback may start another command.
    const auto picked = running().callbacks.picked;
    const auto pickedBars = running().callbacks.pickedBars;
    // Bars and objects are gathered before the command ends, because PlanView clears both
    // selections when the running command changes.
    std::vector<ITDRColumnStraightBar*> bars = TDRColumnStraightBarManager::instance()->selSet()->bars();
    // The window may have narrowed the pick since these were selected.
    const auto& selected = m_service->state()->selection()->objects();
    std::vector<IHXVElementDrawObj*> objects = firstOwnersOf(accepted({selected.begin(), selected.end()}));
    if (command->undoName.isEmpty()) {
        m_service->commandManager()->endRunningCommand();
        if (picked)
            picked(objects);
        if (pickedBars)
            pickedBars(bars);
    } else if (picked) {
        // The cast is unchecked: the service's log must be a CommandLog. The command keeps running
        // after this branch, so the user can pick the next objects, and each delivery can be
        // undone by itself.
        auto& log = static_cast<CommandLog&>(*m_service->commandLog());
        log.beginEntry();
        picked(objects);
        log.endEntryUnlessEmpty(QStringLiteral("撤消 %1").arg(command->undoName),
                                QStringLiteral("恢复 %1").arg(command->undoName));
    }
}

// Outside a pick, this is how Esc drops the selection.
void Picker::cancel()
{
    m_service->state()->selection()->clear();
    m_service->commandManager()->interruptCommand(IHXVCommandManager::AsIfEscape);
}

} // namespace host
