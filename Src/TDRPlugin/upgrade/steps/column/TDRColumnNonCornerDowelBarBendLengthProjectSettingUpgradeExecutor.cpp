/*
 * Splits the project's bend parameter into two cases. A value with a semicolon counts as split
 * already and stays as it is.
 */
#include "TDRColumnNonCornerDowelBarBendLengthProjectSettingUpgradeExecutor.h"

#include "ColumnSteps.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRColumnNonCornerDowelBarBendLengthProjectSettingUpgradeExecutor::execUpgrade()
{
    const HXVDBRecord param = findCalcParam(m_pTargetDB, kDowelBendParam);
    if (const QString value = param.getString(u"CalcParamVal"); !value.contains(";"))
        param.setString(u"CalcParamVal", dowelBendInTwoCases(value));
    return true;
}
