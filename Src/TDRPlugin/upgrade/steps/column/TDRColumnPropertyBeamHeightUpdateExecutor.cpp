/*
 * Carries beam heights from the source's integer field into the target's text field.
 */
#include "TDRColumnPropertyBeamHeightUpdateExecutor.h"

#include "ColumnSteps.h"

bool TDRColumnPropertyBeamHeightUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    copyColumnLengthToText(m_pSourceDB, m_pTargetDB, u"BeamHeight", "ColumnBeamHeight");
    return true;
}
