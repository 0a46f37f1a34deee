#include "Model.h"

namespace host {

Model::Model(vtx::CDatabase& database)
    : m_database(database)
    , m_floors(*this)
    , m_elements(*this)
    , m_drawObjs(*this)
    , m_notifier(*this)
{
}

QList<IHXVFloor*> Model::floors()
{
    if (m_floorOrder)
        return *m_floorOrder;
    // Each elevation read once.
    std::vector<std::pair<double, IHXVFloor*>> byElevation;
    for (const HXVDBRecord record : table(u"Floor").GetAllRecords()) {
        if (record.id() >= 0) {
            IHXVFloor* floor = floorOf(record);
            byElevation.emplace_back(floor->bottomElevation(), floor);
        }
    }
    std::stable_sort(byElevation.begin(), byElevation.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<IHXVFloor*> floors;
    floors.reserve(int(byElevation.size()));
    for (const auto& [elevation, floor] : byElevation)
        floors << floor;
    m_floorOrder = floors;
    return floors;
}

} // namespace host
