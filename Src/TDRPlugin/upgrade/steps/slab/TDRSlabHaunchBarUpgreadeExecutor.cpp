/*
 * Copies the two bar texts of each slab haunch from the source to its twin in the target.
 */
#include "TDRSlabHaunchBarUpgreadeExecutor.h"

#include "common/Guards.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRSlabHaunchBarUpgreadeExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    constexpr QStringView kHaunches = u"SlabHaunchElement";
    const DatabaseEdit edit(m_pTargetDB);
    if (!inBoth(m_pSourceDB, m_pTargetDB, kHaunches))
        return true;
    // A table missing on either side is fine, but differing record counts fail the step before
    // anything is copied.
    if (!sameRecordCount(m_pSourceDB, m_pTargetDB, kHaunches))
        return false;
    for (const auto& [stored, upgraded] : twinsOf(m_pSourceDB, m_pTargetDB, kHaunches))
        copyTexts(stored, upgraded, {u"HaunchBar", u"HaunchDistributedBar"});
    return true;
}
