#pragma once

// The hoop counts that the user has set for columns. Those of a deleted column go with it.

#include "host/KSTW.h"

/// A column's counts for one hoop spacing: inside its locating zone, and above it.
class TDRSetLocationHoopBarCount
{
public:
    explicit TDRSetLocationHoopBarCount(HXVDBRecord record)
        : m_record(record)
    {
    }

    qint64 getColumnId() const { return m_record.getInt64(u"ColumnID"); }
    QString getSpace() const { return m_record.getString(u"Space"); }
    QString getOuterHoopBaseInside() const { return m_record.getString(u"OuterHoopBaseInside"); }
    QString getOuterHoopBaseTop() const { return m_record.getString(u"OuterHoopBaseTop"); }
    QString getInnerHoopBaseInside() const { return m_record.getString(u"InnerHoopBaseInside"); }
    QString getInnerHoopBaseTop() const { return m_record.getString(u"InnerHoopBaseTop"); }
    QString getTieBaseInside() const { return m_record.getString(u"TieBaseInside"); }
    QString getTieBaseTop() const { return m_record.getString(u"TieBaseTop"); }
    QString getRemark() const { return m_record.getString(u"Remark"); }

private:
    HXVDBRecord m_record;
};

/// A table with any number of settings for each column.
class TDRHoopBarCountContainer
{
public:
    explicit TDRHoopBarCountContainer(vtx::CDBTable& table)
        : m_table(table)
    {
    }

    void deleteAll(qint64 columnId);

protected:
    HXVDBRecords recordsOf(qint64 columnId) const { return m_table.Search(u"ColumnID", columnId); }

    vtx::CDBTable& m_table;
};

/// The hoops that locate a column's bars in a foundation, or where its section changes.
class TDRSetLocationHoopBarCountContainer : public TDRHoopBarCountContainer
{
public:
    using TDRHoopBarCountContainer::TDRHoopBarCountContainer;

    int getLocationHoopBarListSize(qint64 columnId) const { return int(recordsOf(columnId).size()); }
    /// Oldest first.
    std::vector<TDRSetLocationHoopBarCount> getLocationHoopBarList(qint64 columnId) const;
    void create(qint64 columnId, const QString& space, const QString& outerInside, const QString& outerTop,
                const QString& innerInside, const QString& innerTop, const QString& tieInside,
                const QString& tieTop, const QString& remark);
    void deleteBySpace(qint64 columnId, const QString& space);
};

/// The hoops in the core area, where beams meet the column.
class TDRSetNodeHoopBarCountContainer : public TDRHoopBarCountContainer
{
public:
    using TDRHoopBarCountContainer::TDRHoopBarCountContainer;

    int getNodeHoopBarListSize(qint64 columnId) const { return int(recordsOf(columnId).size()); }
    void create(qint64 columnId, const QString& space, int count);
};
