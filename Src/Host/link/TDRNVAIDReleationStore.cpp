#include "Host/store/Records.h"
#include "host/CVKModelDAO.h"
#include "host/ZNModel.h"

TDRNVAIDReleationStore::TDRNVAIDReleationStore(IHXVModel* model, QStringView table)
    : m_table(model ? model->database()->GetTable(table) : nullptr)
{
}

void TDRNVAIDReleationStore::addMapData(qint64 nvaId, qint64 tdrId, qint64 floorId)
{
    if (!m_table || nvaId == -1 || tdrId == -1)
        return;
    const host::ScopedEdit edit(*m_table->Database());
    // The same relation again keeps its place.
    const HXVDBRecord same = m_table->Find(u"NVAID", nvaId);
    if (same && same.getInt64(u"TDRID", -1) == tdrId) {
        same.setInt64(u"FloorID", floorId);
        return;
    }
    for (const QStringView field : {u"NVAID", u"TDRID"}) {
        for (const HXVDBRecord old : m_table->Search(field, field == u"NVAID" ? nvaId : tdrId))
            old.erase();
    }
    host::addRecord(*m_table, {{u"NVAID", nvaId}, {u"TDRID", tdrId}, {u"FloorID", floorId}});
}

void TDRNVAIDReleationStore::deleteMapDataWithTDRID(qint64 tdrId)
{
    if (!m_table)
        return;
    const host::ScopedEdit edit(*m_table->Database());
    for (const HXVDBRecord old : m_table->Search(u"TDRID", tdrId))
        old.erase();
}

QList<NVATDRIDReleation> TDRNVAIDReleationStore::getAllUndeletedMapData() const
{
    QList<NVATDRIDReleation> relations;
    for (const HXVDBRecord row : m_table ? m_table->GetAllRecords() : HXVDBRecords()) {
        relations.append(
            {row.getInt64(u"NVAID", -1), row.getInt64(u"TDRID", -1), row.getInt64(u"FloorID", -1)});
    }
    return relations;
}

qint64 TDRNVAIDReleationStore::findTDRID(qint64 nvaId) const
{
    return m_table ? m_table->Find(u"NVAID", nvaId).getInt64(u"TDRID", -1) : -1;
}

qint64 TDRNVAIDReleationStore::findNVAID(qint64 tdrId) const
{
    return m_table ? m_table->Find(u"TDRID", tdrId).getInt64(u"NVAID", -1) : -1;
}

TDRNVAFloorIDReleationManager::TDRNVAFloorIDReleationManager(IHXVModel* model)
    : TDRNVAIDReleationStore(model, u"NVAFloorIDRelation")
{
}

TDRNVAElementIDReleationManager::TDRNVAElementIDReleationManager(IHXVModel* model)
    : TDRNVAIDReleationStore(model, u"NVAElementIDRelation")
{
}

TDRNVAEdoIDReleationManager::TDRNVAEdoIDReleationManager(IHXVModel* model)
    : TDRNVAIDReleationStore(model, u"NVAEdoIDRelation")
{
}
