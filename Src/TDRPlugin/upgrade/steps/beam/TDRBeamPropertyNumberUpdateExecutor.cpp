/*
 * Moves the numbers of three beam tables through moveNumbers, which passes over a table that
 * either database lacks.
 */
#include "TDRBeamPropertyNumberUpdateExecutor.h"

#include "upgrade/steps/SharedSteps.h"

bool TDRBeamPropertyNumberUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    moveNumbers(m_pSourceDB, m_pTargetDB, {u"BeamElement", u"BeamEdo", u"FDBeamEdo"},
                {u"BeamNumber", u"BeamNumberPre", u"BeamNumberContent", u"BeamNumberAfter"});
    return true;
}
