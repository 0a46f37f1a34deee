/*
 * Splits the bend length into two cases, first in the project's parameter, then in the columns
 * that carry their own value. The old value is taken as a single length, so the step must run only
 * once.
 */
#include "TDRColumnNonCornerDowelBarBendLengthUpgradeExecutor.h"

#include "ColumnSteps.h"
#include "upgrade/Tables.h"

using namespace Tables;

namespace {

void upgradeOwnSetting(HXVDBRecord column)
{
    QStringList items = column.getString(u"CalcParamSetting").split("|", Qt::SkipEmptyParts);
    for (QString& item : items) {
        // The text is a list such as "20014=300|20015=1". It is written back only when the
        // parameter is found.
        if (item.section('=', 0, 0).toInt() == kDowelBendParam) {
            item = "20014=" + dowelBendInTwoCases(item.section('=', 1));
            return column.setString(u"CalcParamSetting", items.join("|"));
        }
    }
}

} // namespace

bool TDRColumnNonCornerDowelBarBendLengthUpgradeExecutor::execUpgrade()
{
    const HXVDBRecord param = findCalcParam(m_pTargetDB, kDowelBendParam);
    param.setString(u"CalcParamVal", dowelBendInTwoCases(param.getString(u"CalcParamVal")));
    for (const HXVDBRecord column : recordsOf(m_pTargetDB, {u"ColumnElement", u"ColumnEdo"}))
        upgradeOwnSetting(column);
    return true;
}
