#pragma once

#include "DrawObj.h"
#include "ObjectCache.h"
#include "PlanIndex.h"

#include <QHash>

namespace host {

/// Passes over records without an id or without an element.
class DrawObjManager final : public IHXVDrawObjManager
{
public:
    explicit DrawObjManager(Model& model);

    IHXVElementDrawObj* findById(qint64 id) const override { return objectOf(m_table.FindByID(id)); }
    QList<IHXVElementDrawObj*> query(qint64 floorId, int elementType) const override;
    QList<IHXVElementDrawObj*> query(qint64 floorId, const QSet<int>& elementTypes) const override;
    int count() const override { return m_table.RecordCount(); }
    void remove(IHXVElementDrawObj* object) override;

    IHXVElementDrawObj* objectOf(HXVDBRecord record) const;
    QList<IHXVElementDrawObj*> search(QStringView field, const QVariant& value) const;

    /// Those whose boxes share some of the area.
    QList<IHXVElementDrawObj*> overlapping(qint64 floorId, int elementType, const QRectF& area) const;

    void addLinkage(std::unique_ptr<IHXVLinkage> linkage) { m_linkages.push_back(std::move(linkage)); }

    /// To be called when objects come, go, or change their floor or type.
    void forgetFloor(qint64 floorId);
    void forgetAllFloors();
    /// To be called when a shape changes.
    void forgetPlaces() { m_places.clear(); }

private:
    using ByType = QHash<int, QList<IHXVElementDrawObj*>>;

    QList<IHXVElementDrawObj*> objectsOf(const HXVDBRecords& records) const;

    Model& m_model;
    const vtx::CDBTable& m_table;
    ObjectCache<DrawObj> m_cache;
    std::vector<std::unique_ptr<IHXVLinkage>> m_linkages;
    mutable QHash<qint64, ByType> m_byFloorAndType; ///< kAnyFloor and kAnyElementType are keys too
    mutable std::map<qint64, std::map<int, PlanIndex>> m_places;
};

} // namespace host
