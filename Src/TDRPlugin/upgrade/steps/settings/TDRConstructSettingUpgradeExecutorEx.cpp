/*
 * Has rebuildConstructSettings work on the target database alone, and reports success.
 */
#include "TDRConstructSettingUpgradeExecutorEx.h"

#include "upgrade/steps/SharedSteps.h"

bool TDRConstructSettingUpgradeExecutorEx::execUpgrade()
{
    rebuildConstructSettings(m_pTargetDB);
    return true;
}
