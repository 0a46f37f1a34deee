/*
 * Rewrites alignment numbers as text in two target tables, taking the numbers from the source
 * records, since the target's field already has its new type.
 */
#include "TDRAirDefenseWallAliginUpgradeExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

namespace {

bool changesType(const vtx::CDBField* before, const vtx::CDBField* after)
{
    return before && after && before->Type() != after->Type();
}

} // namespace

bool TDRAirDefenseWallAliginUpgradeExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    const TableNames tables = {u"AirDefenseBeamElement", u"AirDefenseColumnElement"};
    // One missing table on either side skips both tables, and that counts as success.
    if (!hasTables(m_pSourceDB, tables) || !hasTables(m_pTargetDB, tables))
        return true;

    for (const QStringView table : tables) {
        // The type of AlignEdgeIndex alone decides whether both fields are rewritten.
        if (!changesType(m_pSourceDB->GetTable(table)->GetField(u"AlignEdgeIndex"),
                         m_pTargetDB->GetTable(table)->GetField(u"AlignEdgeIndex")))
            continue;
        for (const auto& [stored, upgraded] : twinsOf(m_pSourceDB, m_pTargetDB, table)) {
            // A stored 2 becomes the text "2", with -1 as the fallback.
            upgraded.setString(u"AlignEdgeIndex", QString::number(stored.getInt(u"AlignEdgeIndex", -1)));
            upgraded.setString(u"SBEAlignPolyLine", QString::number(stored.getInt(u"SBEAlignPolyLine", -1)));
        }
    }
    return true;
}
