/*
 * Keeps the hoop counts set for columns as table rows that carry the column's id. One container
 * stores texts for hoops and ties at each space, the other a whole number for each space, and
 * deleteAll serves both. Neither create looks for a row with the same column and space, so
 * replacing one means deleting it first.
 */
#include "host/TDRHoopBarCounts.h"

#include "Host/store/Records.h"

void TDRHoopBarCountContainer::deleteAll(qint64 columnId)
{
    // Opened before the first row goes, so that all the erasures fall within one edit.
    const host::ScopedEdit edit(*m_table.Database());
    for (const HXVDBRecord record : recordsOf(columnId))
        record.erase();
}

std::vector<TDRSetLocationHoopBarCount>
TDRSetLocationHoopBarCountContainer::getLocationHoopBarList(qint64 columnId) const
{
    const HXVDBRecords records = recordsOf(columnId);
    // Each record is turned into an entry of the list; a column without rows gives an empty one.
    return std::vector<TDRSetLocationHoopBarCount>(records.begin(), records.end());
}

void TDRSetLocationHoopBarCountContainer::create(qint64 columnId, const QString& space,
                                                 const QString& outerInside, const QString& outerTop,
                                                 const QString& innerInside, const QString& innerTop,
                                                 const QString& tieInside, const QString& tieTop,
                                                 const QString& remark)
{
    host::addRecord(m_table, {{u"ColumnID", columnId},
                              {u"Space", space},
                              {u"OuterHoopBaseInside", outerInside},
                              {u"OuterHoopBaseTop", outerTop},
                              {u"InnerHoopBaseInside", innerInside},
                              {u"InnerHoopBaseTop", innerTop},
                              {u"TieBaseInside", tieInside},
                              {u"TieBaseTop", tieTop},
                              {u"Remark", remark}});
}

void TDRSetLocationHoopBarCountContainer::deleteBySpace(qint64 columnId, const QString& space)
{
    const host::ScopedEdit edit(*m_table.Database());
    for (const HXVDBRecord record : recordsOf(columnId)) {
        // Case is ignored, so "a1" also removes a row stored as "A1", and every matching row goes,
        // not just the first.
        if (record.getString(u"Space").compare(space, Qt::CaseInsensitive) == 0)
            record.erase();
    }
}

void TDRSetNodeHoopBarCountContainer::create(qint64 columnId, const QString& space, int count)
{
    host::addRecord(m_table, {{u"ColumnID", columnId}, {u"Space", space}, {u"Count", count}});
}
