/*
 * Keeps data derived from columns in step with edits to the model. Notifications that may affect a
 * column note its id, and the common onEndEdit then passes each noted column that still exists to
 * update, once per edit. Straight bars of a column about to be deleted are the exception and go at
 * once. Changes to beams and raft foundations are first gathered by floor, as whole floors or as
 * areas, and turned into columns when the edit ends. Notifications that come from replaying are
 * passed over.
 */
#include "host/TDRColumnListeners.h"

#include "Columns.h"
#include "Host/store/Values.h"
#include "host/HXVService.h"

using namespace host;

void TDRColumnListener::onEndEdit()
{
    // Taking the list out first leaves the member empty, so ids added while the updates run do not
    // disturb this loop and wait for the next onEndEdit.
    std::vector<qint64> ids = std::exchange(m_columnIds, {});
    // unique drops only neighbours that are equal, so the ids must be sorted first: 7, 3, 7
    // becomes 3, 7.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (const qint64 id : ids) {
        // Ids are kept rather than pointers because a column may be deleted after it was noted.
        // Its id then finds nothing and is skipped.
        if (IHXVElementDrawObj* column = m_pService->model()->drawObjManager()->findById(id))
            update(column);
    }
}

void TDRColumnBuildStraightBarListener::onNotify(int event, IHXVElementDrawObj* object, void* payload,
                                                 bool replaying)
{
    if (replaying || !isColumnElementType(object))
        return;
    if (isRealAfterEdoAdd(event, payload)) {
        note(object);
    } else if (isBeforeEdoDelete(event, payload)) {
        // This cannot wait for onEndEdit, which would no longer find the column by its id.
        for (const ITDRColumnStraightBar bar : straightBarsOf(object))
            bar.remove();
    }
}

void TDRColumnBuildStraightBarListener::update(IHXVElementDrawObj* column)
{
    syncStraightBars(column);
}

void TDRColumnClearStraightBarMarkListener::onNotify(int event, IHXVElementDrawObj* object, void* payload,
                                                     bool replaying)
{
    if (replaying || event != HXVModelEvent::ShapeChanged || !isColumnElementType(object))
        return;
    // Marking goes by the plan, so a column whose foot or top alone changes keeps its marks.
    const QString* field = static_cast<const QString*>(payload);
    // A change that names no field may concern the plan, so it counts as one that does.
    if (!field || !(sameName(*field, u"BottomOffset") || sameName(*field, u"TopOffset")))
        note(object);
}

void TDRColumnClearStraightBarMarkListener::update(IHXVElementDrawObj* column)
{
    for (const ITDRColumnStraightBar bar : straightBarsOf(column))
        clearMarks(bar);
}

void TDRColumnRebuildStraightBarPileStateListener::onNotify(int event, IHXVProperties* properties,
                                                            void* payload, bool replaying)
{
    constexpr QStringView kSectionProperties[] = {u"SectionWidth", u"SectionHeight", u"CornerBar",
                                                  u"BSideBar",     u"HSideBar",      u"ElementID"};
    IHXVEObject* object = properties->object();
    if (replaying || event != HXVModelEvent::ValueChanged || !isColumnElementType(object))
        return;
    // The payload is a property only for ValueChanged, so this cast must stay below the check of
    // the event.
    const QString name = static_cast<IHXVProperty*>(payload)->schema()->name();
    if (std::none_of(std::begin(kSectionProperties), std::end(kSectionProperties),
                     [&](QStringView property) { return sameName(name, property); }))
        return;

    if (object->objectType() == IHXVEObject::DrawObject)
        return note(static_cast<IHXVElementDrawObj*>(object));
    // The property belongs to an element here, which may be drawn many times, so every column
    // drawn from it is noted.
    for (IHXVElementDrawObj* column : static_cast<IHXVElement*>(object)->drawObjs())
        note(column);
}

void TDRColumnRebuildStraightBarPileStateListener::update(IHXVElementDrawObj* column)
{
    syncStraightBars(column);
}

void TDRColumnSurroundingsListener::onNotify(int event, IHXVElementDrawObj* object, void*, bool replaying)
{
    if (replaying || event == HXVModelEvent::LockChanged)
        return;
    if (isColumnElementType(object))
        return note(object);
    // Of the other objects, only beams and raft foundations concern the columns around them.
    if (!isBeamElementType(object) && object->elementType() != TElementType::RaftFoundation)
        return;

    // Where a member lay before its shape changed is no longer known.
    if (event == HXVModelEvent::ShapeChanged)
        m_wholeFloors << object->floorId();
    else
        m_areasByFloor[object->floorId()] << footprintOf(object);
}

void TDRColumnSurroundingsListener::onEndEdit()
{
    // A member bears on the columns of its own floor, and carries those of the next.
    Model& model = Model::of(m_pService->model());
    // Either floor may be null, as when nothing lies above the top one, and then yields no
    // columns.
    const auto noteOnBothFloors = [&](qint64 floorId, const auto& columnsOf) {
        for (const IHXVFloor* floor : {model.findFloor(floorId), floorAbove(model, floorId, 1)}) {
            for (IHXVElementDrawObj* column : floor ? columnsOf(floor) : QList<IHXVElementDrawObj*>())
                note(column);
        }
    };

    for (const qint64 floorId : std::exchange(m_wholeFloors, {})) {
        noteOnBothFloors(floorId, [](const IHXVFloor* floor) {
            return floor->drawObjs({TElementType::Column, TElementType::OtherColumn});
        });
    }
    const QHash<qint64, QVector<QRectF>> areasByFloor = std::exchange(m_areasByFloor, {});
    for (auto areas = areasByFloor.begin(); areas != areasByFloor.end(); ++areas) {
        noteOnBothFloors(areas.key(), [&](const IHXVFloor* floor) {
            QList<IHXVElementDrawObj*> columns;
            // A column under two areas is noted twice. The base class drops the repetition, so it
            // is still updated once.
            for (const QRectF& area : *areas)
                columns << columnsIn(model, floor, area);
            return columns;
        });
    }
    // This comes last because it uses up the ids that the loops above have noted.
    TDRColumnListener::onEndEdit();
}

void TDRColumnUpdateBeamHeightListener::update(IHXVElementDrawObj* column)
{
    TDRColumnAutoCalcBeamHeight(column).updateBeamHeight();
}

void TDRColumnUpdateFoundationThicknessListener::update(IHXVElementDrawObj* column)
{
    TDRColumnAutoCalcFoundationThickness(column).updateFoundationThickness();
}
