/*
 * Lets moveNumbers carry the column numbers from source to target, naming the number's field
 * before those of its parts.
 */
#include "TDRColumnPropertyNumberUpdateExecutor.h"

#include "upgrade/steps/SharedSteps.h"

bool TDRColumnPropertyNumberUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    moveNumbers(m_pSourceDB, m_pTargetDB, {u"ColumnElement", u"ColumnEdo"},
                {u"ColumnNumber", u"ColumnNumberPre", u"ColumnNumberContent", u"ColumnNumberAfter"});
    return true;
}
