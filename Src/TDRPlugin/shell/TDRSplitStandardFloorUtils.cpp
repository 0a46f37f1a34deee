#include "TDRSplitStandardFloorUtils.h"

#include "common/Guards.h"
#include "host/FloorCopy.h"
#include "host/HXVControls.h"
#include "host/HXVWidgets.h"
#include "project/files/TDRProjectUtils.h"

#include <QDebug>

namespace {

constexpr int kUncopiedTypes[] = {74, 75, 99, 10002};

bool isStandardFloor(const IHXVFloor* floor)
{
    return floor->standardCount() >= 2;
}

/// The names of the floors of a list, each with the number of floors that bear it.
using NameCounts = QHash<QString, int>;

/// Keeps the floor's name when no other floor has it, and else adds "-1", "-2", ... until none has.
void makeFloorNameUnique(NameCounts& names, IHXVFloor* floor)
{
    const QString name = floor->name();
    if (--names[name] == 0)
        names.remove(name);
    QString candidate = name;
    for (int counter = 1; names.contains(candidate); ++counter)
        candidate = QStringLiteral("%1-%2").arg(name, QString::number(counter));
    if (candidate != name)
        floor->setName(candidate);
    ++names[candidate];
}

/// A new floor renumbers the storeys from itself outwards, away from the ground.
void resetName(HXVFloorList& list, IHXVFloor* floor)
{
    list.update();
    const QList<IHXVFloor*>& floors = list.floors();
    // Counted once and kept up to date, since a list can have a thousand floors.
    NameCounts names;
    for (const IHXVFloor* each : floors)
        ++names[each->name()];
    const int index = floors.indexOf(floor);
    const bool underground = index < floors.indexOf(list.groundFloor());
    const int end = underground ? index + 1 : floors.indexOf(list.topFloor());
    for (int i = underground ? 0 : index; i < end; ++i)
        makeFloorNameUnique(names, floors[i]);
}

/// Gives the new floors. When the list is full, the standard floor keeps the storeys that it could not make.
QVector<IHXVFloor*> DoCopyFloor(IHXVService* service, HXVFloorList& list, IHXVFloor* standard)
{
    const RBQFloorBarSetting barSettings =
        RBQFloorBarSettingWriter::creatRBQFloorBarSettingObj(service->model()->database());
    const int count = standard->standardCount();
    const int index = list.floors().indexOf(standard);

    QVector<IHXVFloor*> created;
    while (created.size() < count - 1) {
        IHXVFloor* floor = list.createFloor(index);
        if (!floor)
            break;
        floor->setValues(standard->values());
        // Before the storeys above are lifted, which go by the count.
        standard->setStandardCount(count - created.size() - 1);
        barSettings.copyCurFloorToOtherFloors(standard, {floor});
        resetName(list, floor);
        created << floor;
    }
    return created;
}

/// Without the parts of composite elements, which those bring along.
QVector<IHXVElement*> elementsToCopy(IHXVModel* model, qint64 floorId)
{
    QVector<IHXVElement*> elements;
    QVector<IHXVElement*> parts;
    for (IHXVElement* element : model->elementManager()->query(floorId, kAnyElementType)) {
        parts << subEntitiesOf(model, element);
        const int type = element->elementType();
        if (std::count(std::begin(kUncopiedTypes), std::end(kUncopiedTypes), type) == 0
            && !HXVModelDictManager::getInstance()->isComplexUnitType(type))
            elements << element;
    }
    for (IHXVElement* part : qAsConst(parts))
        elements.removeOne(part);
    return elements;
}

void DoCopyElementStdFloor(IHXVService* service, qint64 floorId, const QVector<IHXVFloor*>& newFloors)
{
    const QVector<IHXVElement*> elements = elementsToCopy(service->model(), floorId);
    QVector<qint64> floorIds;
    for (const IHXVFloor* floor : newFloors)
        floorIds << floor->id();
    CVKEntCopyToFloorsOperator(service).copyElements(elements, floorIds);

    std::set<IHXVElementDrawObj*> objects;
    for (const IHXVElement* element : elements) {
        for (IHXVElementDrawObj* object : element->drawObjs()) {
            if (object->floorId() == floorId)
                objects.insert(object);
        }
    }
    const CVKEDOCopyToFloorsOperator copier(service);
    for (const IHXVFloor* floor : newFloors) {
        if (!copier.doCopyData(objects, floor))
            qWarning().noquote() << "Not every object could be copied to" << printable(floor->name());
    }
    copier.doAfterCopy();
}

} // namespace

void TDRSplitStandardFloorUtils::splitStandardFloor(IHXVService* service)
{
    const QList<IHXVFloor*> floors = service->model()->floors();
    if (std::none_of(floors.begin(), floors.end(), isStandardFloor))
        return;

    QStringList unsplit;
    bool made = false;
    {
        const ModelEdit edit(service->model());
        for (HXVFloorList& list : HXVFloorList::listsOf(service->model())) {
            for (IHXVFloor* floor : QList(list.floors())) {
                if (!isStandardFloor(floor))
                    continue;
                if (const QVector<IHXVFloor*> created = DoCopyFloor(service, list, floor);
                    !created.isEmpty()) {
                    DoCopyElementStdFloor(service, floor->id(), created);
                    made = true;
                }
                if (isStandardFloor(floor))
                    unsplit << QStringLiteral("%1（还有%2层）")
                                   .arg(floor->name(), QString::number(floor->standardCount()));
            }
        }
    }
    if (!unsplit.isEmpty())
        HXVMessageBox::warning(
            g_pMainWindow, "提示",
            QStringLiteral("楼层已满，以下标准层未能全部拆分：%1").arg(unsplit.join("、")));
    // A floor list that is full makes nothing, and then there is nothing to save.
    if (!made)
        return;
    if (const HXVResult saved = HXVProjectUtils::save(service->project()); !saved)
        TDRProjectUtils::reportWriteFailure(saved);
}
