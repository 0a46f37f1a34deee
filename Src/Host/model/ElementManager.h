/*
 * Hands out elements for records. The cache makes the objects and the table supplies the records,
 * so lookups by id and queries both go through objectOf.
 */
#pragma once

#include "Element.h"
#include "ObjectCache.h"

namespace host {

class ElementManager final : public IHXVElementManager
{
public:
    explicit ElementManager(Model& model);

    IHXVElement* findById(qint64 id) const override { return objectOf(m_table.FindByID(id)); }
    QList<IHXVElement*> query(qint64 floorId, int elementType) const override;
    IHXVElement* objectOf(HXVDBRecord record) const { return m_cache.objectOf(record); }

private:
    const vtx::CDBTable& m_table;
    ObjectCache<Element> m_cache;
};

} // namespace host
