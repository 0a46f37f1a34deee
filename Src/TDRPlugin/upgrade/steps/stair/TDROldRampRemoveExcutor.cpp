/*
 * Deletes the ramps of one old element type from the target database, with their edos and solid
 * shapes. Ids are gathered from the top down, elements first and then the edos that refer to them,
 * while records are erased from the bottom up. Both id sets are complete before the first erase.
 */
#include "TDROldRampRemoveExcutor.h"

#include "common/Guards.h"
#include "upgrade/Tables.h"

#include <QSet>

using namespace Tables;

namespace {

constexpr int kOldRamp = 131;

/// The ids of the records whose field holds one of the values.
QSet<qint64> collectIds(const vtx::CDatabase* database, QStringView table, QStringView field,
                        const QSet<qint64>& values)
{
    QSet<qint64> ids;
    for (const HXVDBRecord record : recordsOf(database, table)) {
        if (values.contains(record.getInt64(field, -1)))
            ids << record.id();
    }
    return ids;
}

/// False when the table is missing.
bool deleteWhere(const vtx::CDatabase* database, QStringView table, QStringView field,
                 const QSet<qint64>& values)
{
    if (!hasTables(database, {table}))
        return false;
    for (const qint64 value : values) {
        for (const HXVDBRecord record : database->GetTable(table)->Search(field, value))
            record.erase();
    }
    return true;
}

} // namespace

bool TDROldRampRemoveExcutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    const DatabaseEdit edit(m_pTargetDB);
    const QSet<qint64> elements = collectIds(m_pTargetDB, u"RampElement", u"ElementTypeID", {kOldRamp});
    const QSet<qint64> edos = collectIds(m_pTargetDB, u"RampEdo", u"ElementID", elements);
    // The chain stops at the first missing table, so without SolidShape nothing at all is erased.
    // When there are no old ramps the sets are empty, and each call only checks that its table
    // exists.
    return deleteWhere(m_pTargetDB, u"SolidShape", u"EDOID", edos)
           && deleteWhere(m_pTargetDB, u"RampEdo", u"ID", edos)
           && deleteWhere(m_pTargetDB, u"RampElement", u"ID", elements);
}
