#include "TDRSplitStandardFloorUtils.h"

#include "common/Guards.h"
#include "host/FloorCopy.h"
#include "project/files/TDRProjectUtils.h"

#include <QDebug>

namespace {

constexpr int kUncopiedTypes[] = {74, 75, 99, 10002};

bool isStandardFloor(const IHXVFloor* floor)
{
    return floor->standardCount() >= 2;
}

void makeFloorNameUnique(const HXVFloorList& list, IHXVFloor* floor)
{
    QSet<QString> taken;
    for (const IHXVFloor* other : list.floors()) {
        if (other != floor)
            taken << other->name();
    }
    QString candidate = floor->name();
    for (int counter = 1; taken.contains(candidate); ++counter)
        candidate = QStringLiteral("%1-%2").arg(floor->name(), QString::number(counter));
    if (candidate != floor->name())
        floor->setName(candidate);
}

/// A new floor renumbers the storeys from itself outwards, away from the ground.
void resetName(HXVFloorList& list, IHXVFloor* floor)
{
    list.update();
    const QList<IHXVFloor*>& floors = list.floors();
    const int index = floors.indexOf(floor);
    const bool underground = index < floors.indexOf(list.groundFloor());
    const int end = underground ? index + 1 : floors.indexOf(list.topFloor());
    for (int i = underground ? 0 : index; i < end; ++i)
        makeFloorNameUnique(list, floors[i]);
}

/// Gives the new floors.
QVector<IHXVFloor*> DoCopyFloor(IHXVService* service, HXVFloorList& list, IHXVFloor* standard)
{
    const RBQFloorBarSetting barSettings =
        RBQFloorBarSettingWriter::creatRBQFloorBarSettingObj(service->model()->database());
    const int count = standard->standardCount();
    standard->setStandardCount(1);
    const int index = list.floors().indexOf(standard);

    QVector<IHXVFloor*> created;
    while (created.size() < count - 1) {
        IHXVFloor* floor = list.createFloor(index);
        if (!floor)
            break;
        floor->setValues(standard->values());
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
            qWarning().noquote() << "Not every object could be copied to" << floor->name();
    }
    copier.doAfterCopy();
}

} // namespace

void TDRSplitStandardFloorUtils::splitStandardFloor(IHXVService* service)
{
    const QList<IHXVFloor*> floors = service->model()->floors();
    if (std::none_of(floors.begin(), floors.end(), isStandardFloor))
        return;

    {
        const ModelEdit edit(service->model());
        for (HXVFloorList& list : HXVFloorList::listsOf(service->model())) {
            for (IHXVFloor* floor : QList(list.floors())) {
                if (!isStandardFloor(floor))
                    continue;
                if (const QVector<IHXVFloor*> created = DoCopyFloor(service, list, floor); !created.isEmpty())
                    DoCopyElementStdFloor(service, floor->id(), created);
            }
        }
    }
    if (const HXVResult saved = HXVProjectUtils::save(service->project()); !saved)
        TDRProjectUtils::reportWriteFailure(saved);
}
