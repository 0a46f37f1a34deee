/*
 * Erases drawn objects whose "PID" is set but leads to no record. A null "PID" means there is no
 * parent to miss, so those stay.
 */
#include "TDRParentEdoNotExistUpdateExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRParentEdoNotExistUpdateExecutor::execUpgrade()
{
    if (!hasDatabases() || !hasTables(m_pTargetDB, {u"ElementDrawObj"}))
        return false;
    eraseWhere(m_pTargetDB, u"ElementDrawObj",
               [](HXVDBRecord edo) { return !edo.isNull(u"PID") && !edo.masterRecord(u"PID"); });
    return true;
}
