/*
 * Lists elements by floor and type, reading the table anew for each query.
 */
#include "ElementManager.h"

#include "Model.h"

namespace host {

ElementManager::ElementManager(Model& model)
    : m_table(model.table(u"Element"))
    , m_cache(model)
{
}

QList<IHXVElement*> ElementManager::query(qint64 floorId, int elementType) const
{
    QList<IHXVElement*> elements;
    for (const HXVDBRecord record :
         floorId == kAnyFloor ? m_table.GetAllRecords() : m_table.Search(u"FloorID", floorId)) {
        IHXVElement* element = objectOf(record);
        // Floors are filtered by the table search, types only here, on the finished objects;
        // kAnyElementType lets them all through.
        if (elementType == kAnyElementType || element->elementType() == elementType)
            elements << element;
    }
    sortById(elements);
    return elements;
}

} // namespace host
