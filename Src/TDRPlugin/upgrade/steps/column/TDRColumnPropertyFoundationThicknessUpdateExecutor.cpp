/*
 * Carries foundation thicknesses from the source's integer field into the target's text field.
 */
#include "TDRColumnPropertyFoundationThicknessUpdateExecutor.h"

#include "ColumnSteps.h"

bool TDRColumnPropertyFoundationThicknessUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    copyColumnLengthToText(m_pSourceDB, m_pTargetDB, u"FoundationThickness", "ColumnFoundationThickness");
    return true;
}
