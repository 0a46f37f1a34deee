/*
 * Rebuilds the target's construct settings through a shared step and reports success.
 */
#include "TDRRampConstructSettingUpgradeExecutorEx.h"

#include "upgrade/steps/SharedSteps.h"

bool TDRRampConstructSettingUpgradeExecutorEx::execUpgrade()
{
    rebuildConstructSettings(m_pTargetDB);
    return true;
}
