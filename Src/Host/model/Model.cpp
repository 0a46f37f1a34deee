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
    QList<IHXVFloor*> floors;
    for (const HXVDBRecord record : table(u"Floor").GetAllRecords()) {
        if (record.id() >= 0)
            floors << floorOf(record);
    }
    std::stable_sort(floors.begin(), floors.end(), [](const IHXVFloor* a, const IHXVFloor* b) {
        return a->bottomElevation() < b->bottomElevation();
    });
    return floors;
}

} // namespace host
