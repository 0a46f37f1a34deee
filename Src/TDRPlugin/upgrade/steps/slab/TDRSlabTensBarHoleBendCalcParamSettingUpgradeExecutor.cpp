/*
 * Rewrites four calculation parameters from a stored choice to a formula.
 */
#include "TDRSlabTensBarHoleBendCalcParamSettingUpgradeExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRSlabTensBarHoleBendCalcParamSettingUpgradeExecutor::execUpgrade()
{
    for (const int id : {84, 236, 7028, 7038})
        updateHoleBendCalcParam(id);
    return true;
}

void TDRSlabTensBarHoleBendCalcParamSettingUpgradeExecutor::updateHoleBendCalcParam(int id)
{
    const HXVDBRecord param = findCalcParam(m_pTargetDB, id);
    // Anything but "1" becomes "h-bhc", an already converted "h-2*bhc" included, so this must run
    // only once.
    param.setString(u"CalcParamVal", param.getString(u"CalcParamVal") == "1" ? "h-2*bhc" : "h-bhc");
}
