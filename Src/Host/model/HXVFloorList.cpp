/*
 * Groups a model's floors by region and inserts new ones. createFloor places a floor in the list,
 * and update then lifts the floors above it and names the new ones. Heights and counts of new
 * floors must be set before update, which computes with them.
 */
#include "Host/store/Records.h"
#include "Model.h"
#include "host/FloorCopy.h"

namespace {

/// Keeps a count from a damaged file from filling the disk.
constexpr int kMostFloors = 1000;

HXVDBRecord recordOf(IHXVModel* model, const IHXVFloor* floor)
{
    return host::Model::of(model).table(u"Floor").FindByID(floor->id());
}

} // namespace

std::vector<HXVFloorList> HXVFloorList::listsOf(IHXVModel* model)
{
    std::vector<HXVFloorList> lists;
    for (IHXVFloor* floor : model->floors()) {
        const qint64 regionId = recordOf(model, floor).getInt64(u"RegionID", -1);
        auto list = std::find_if(lists.begin(), lists.end(),
                                 [&](const HXVFloorList& other) { return other.ownerId() == regionId; });
        // A new region goes at the end, so lists keep the order in which their regions first
        // appear.
        if (list == lists.end())
            list = lists.insert(list, HXVFloorList(model, regionId));
        list->m_floors << floor;
    }
    return lists;
}

IHXVFloor* HXVFloorList::createFloor(int index)
{
    if (m_floors.size() >= kMostFloors)
        return nullptr;
    host::Model& model = host::Model::of(m_model);
    // The index must be that of an existing floor: the new one takes over its elevation and its
    // position, pushing it up by one.
    IHXVFloor* floor = model.floorOf(
        host::addRecord(model.table(u"Floor"),
                        {{u"RegionID", m_regionId}, {u"BottomElev", m_floors.at(index)->bottomElevation()}}));
    m_floors.insert(index, floor);
    m_created << floor;
    return floor;
}

void HXVFloorList::update()
{
    bool lifting = false;
    for (int i = 1; i < m_floors.size(); ++i) {
        const IHXVFloor* below = m_floors[i - 1];
        const double top = below->bottomElevation() + below->height() * below->standardCount();
        // Lifting starts above a new floor and stops at the first gap that takes it in. With a new
        // floor of height 3 at 3, old floors at 3 and 6 move to 6 and 9, while one at 20 stays.
        // Overlaps elsewhere are left alone.
        lifting = (lifting || m_created.contains(m_floors[i - 1])) && m_floors[i]->bottomElevation() < top;
        if (lifting)
            recordOf(m_model, m_floors[i]).setDouble(u"BottomElev", top);
    }

    // There is no storey 0: the one below the ground floor is -1.
    const int ground = m_floors.indexOf(groundFloor());
    for (IHXVFloor* floor : qAsConst(m_created)) {
        const int storey = m_floors.indexOf(floor) - ground;
        // With the ground floor at index 2, indexes 1, 2 and 3 become storeys -1, 1 and 2.
        floor->setName(QStringLiteral("第%1层").arg(storey < 0 ? storey : storey + 1));
    }
}

IHXVFloor* HXVFloorList::groundFloor() const
{
    // A ground floor often begins a little below zero, at the top of its structural slab.
    const auto ground = std::find_if(m_floors.begin(), m_floors.end(), [](const IHXVFloor* floor) {
        // The middle of the floor decides: at height 3, a floor starting at -0.3 qualifies, one at
        // -3 does not.
        return floor->bottomElevation() + floor->height() / 2 >= 0;
    });
    return ground == m_floors.end() ? topFloor() : *ground;
}
