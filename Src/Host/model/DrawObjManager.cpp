/*
 * Finds draw objects by id, field, floor, type or area, and deletes them with their shapes and
 * dependents. Lists by floor and type are built on the first query and kept, and the plan indexes
 * for area searches are built from those lists. Neither notices changes by itself: the forget
 * methods must be called when objects or shapes change, or queries return outdated results.
 */
#include "DrawObjManager.h"

#include "Host/store/Records.h"
#include "Model.h"

namespace host {

DrawObjManager::DrawObjManager(Model& model)
    : m_model(model)
    , m_table(model.table(u"ElementDrawObjBase"))
    , m_cache(model)
{
}

IHXVElementDrawObj* DrawObjManager::objectOf(HXVDBRecord record) const
{
    // A negative id marks a record without one. The element is checked on each call, so an object
    // drops out here once its element is gone.
    DrawObj* object = record.id() >= 0 ? m_cache.objectOf(record) : nullptr;
    return object && object->findElement() ? object : nullptr;
}

QList<IHXVElementDrawObj*> DrawObjManager::objectsOf(const HXVDBRecords& records) const
{
    QList<IHXVElementDrawObj*> objects;
    for (const HXVDBRecord record : records) {
        if (IHXVElementDrawObj* object = objectOf(record))
            objects << object;
    }
    sortById(objects);
    return objects;
}

QList<IHXVElementDrawObj*> DrawObjManager::search(QStringView field, const QVariant& value) const
{
    return objectsOf(m_table.Search(field, value));
}

QList<IHXVElementDrawObj*> DrawObjManager::query(qint64 floorId, int elementType) const
{
    // Tests for the key, not for a filled list, so a floor without objects is read only once too.
    if (!m_byFloorAndType.contains(floorId)) {
        const auto all =
            floorId == kAnyFloor ? objectsOf(m_table.GetAllRecords()) : search(u"FloorID", floorId);
        ByType& byType = m_byFloorAndType[floorId];
        for (IHXVElementDrawObj* object : all)
            byType[object->elementType()] << object;
        // The full list is stored under its own key, so a query for any type needs no merging.
        byType[kAnyElementType] = all;
    }
    // A type that the floor lacks gives an empty list.
    return m_byFloorAndType[floorId].value(elementType);
}

QList<IHXVElementDrawObj*> DrawObjManager::query(qint64 floorId, const QSet<int>& elementTypes) const
{
    QList<IHXVElementDrawObj*> objects;
    for (const int elementType : elementTypes)
        objects << query(floorId, elementType);
    // The lists are sorted one by one; joined, they need sorting again.
    sortById(objects);
    return objects;
}

QList<IHXVElementDrawObj*> DrawObjManager::overlapping(qint64 floorId, int elementType,
                                                       const QRectF& area) const
{
    std::map<int, PlanIndex>& byType = m_places[floorId];
    auto index = byType.find(elementType);
    // The index is made on the first search for this floor and type, and serves until its places
    // are forgotten.
    if (index == byType.end())
        index = byType.emplace(elementType, PlanIndex(query(floorId, elementType))).first;
    return index->second.overlapping(area);
}

void DrawObjManager::remove(IHXVElementDrawObj* object)
{
    // In this order, listeners find the shape both before the deletion and after its undo.
    const ScopedEdit edit(*m_model.database());
    object->record().erase();
    for (const HXVDBRecord shape : m_model.table(u"Shape").Search(u"EDOID", object->id()))
        shape.erase();
    // Dependents go the same way, with their own shapes and dependents, inside the same edit, so
    // the whole deletion is one batch.
    for (const auto& linkage : m_linkages) {
        for (IHXVElementDrawObj* dependent : linkage->dependents(object))
            remove(dependent);
    }
}

void DrawObjManager::forgetFloor(qint64 floorId)
{
    m_byFloorAndType.remove(floorId);
    // The lists for any floor hold this floor's objects as well. An object that changes floors
    // needs a call for the old floor and one for the new.
    m_byFloorAndType.remove(kAnyFloor);
    m_places.erase(floorId);
    m_places.erase(kAnyFloor);
}

void DrawObjManager::forgetAllFloors()
{
    m_byFloorAndType.clear();
    forgetPlaces();
}

} // namespace host
