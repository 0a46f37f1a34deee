/*
 * Holds the numbering options of one element type between a table row and its editing. The
 * constructor reads the row, and changes stay in memory until save writes all the options back.
 */
#include "Host/store/Records.h"
#include "host/CVKModelDAO.h"
#include "host/ZNModel.h"

TDRElementNumberSetting::TDRElementNumberSetting(vtx::CDBTable& table, int elementType)
    : m_table(table)
    , m_elementType(elementType)
{
    const HXVDBRecord stored = table.Find(u"ElementTypeID", elementType);
    // Without a stored row, only the sub-type checks are set here, two entries for beams and three
    // for foundation beams; the other members keep their initial values.
    if (!stored) {
        if (elementType == TElementType::Beam)
            m_subTypes = "1,1";
        else if (elementType == TElementType::FoundationBeam)
            m_subTypes = "1,1,1";
        return;
    }
    m_prefix = stored.getString(u"NumberPre");
    m_increment = stored.getString(u"NumberAdd");
    m_suffix = stored.getString(u"NumberAfter");
    m_merge = stored.getBool(u"IsMeger");
    m_mergeRule = stored.getInt(u"MegerRule");
    m_direction = stored.getInt(u"SelectType");
    m_subTypes = stored.getString(u"SubTypeCheckedInfo");
    m_sameRow = stored.getInt(u"SameRowValue");
    m_orderMode = stored.getInt(u"NumberRule");
}

void TDRElementNumberSetting::save()
{
    const host::ScopedEdit edit(*m_table.Database());
    // The row is looked up afresh, as it may not have existed at construction. A new one gets just
    // its key first and is then filled by the same call as an existing row.
    HXVDBRecord stored = m_table.Find(u"ElementTypeID", m_elementType);
    if (!stored)
        stored = host::addRecord(m_table, {{u"ElementTypeID", m_elementType}});
    host::setValues(stored, {{u"NumberPre", m_prefix},
                             {u"NumberAdd", m_increment},
                             {u"NumberAfter", m_suffix},
                             {u"IsMeger", m_merge},
                             {u"MegerRule", m_mergeRule},
                             {u"SelectType", m_direction},
                             {u"SubTypeCheckedInfo", m_subTypes},
                             {u"SameRowValue", m_sameRow},
                             {u"NumberRule", m_orderMode}});
}
