/*
 * Passes the number fields of the NegReinforcementElement and NegReinforcementEdo tables to
 * moveNumbers, and fails if the databases are not there.
 */
#include "TDRNegReinforcementPropertyNumberUpdateExecutor.h"

#include "upgrade/steps/SharedSteps.h"

bool TDRNegReinforcementPropertyNumberUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    moveNumbers(m_pSourceDB, m_pTargetDB, {u"NegReinforcementElement", u"NegReinforcementEdo"},
                {u"NegReinforcementNumber", u"NegReinforcementNumberPre", u"NegReinforcementNumberContent",
                 u"NegReinforcementNumberAfter"});
    return true;
}
