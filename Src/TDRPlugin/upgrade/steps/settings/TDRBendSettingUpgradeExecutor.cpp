/*
 * Fills an empty BendSetting table of the project with one row for each BendDict row of the
 * database that openBarInfo opens.
 */
#include "TDRBendSettingUpgradeExecutor.h"

#include "upgrade/Tables.h"
#include "upgrade/steps/SharedSteps.h"

using namespace Tables;

bool TDRBendSettingUpgradeExecutor::execUpgrade()
{
    const auto barInfo = openBarInfo();
    if (!barInfo)
        return false;
    // A project that already has a row keeps what it has, so a second run adds nothing.
    if (!hasTables(m_pTargetDB, {u"BendSetting"}) || firstRecordOf(m_pTargetDB, u"BendSetting"))
        return true;

    for (const HXVDBRecord bend : recordsOf(barInfo.get(), u"BendDict")) {
        const HXVDBRecord setting = m_pTargetDB->GetTable(u"BendSetting")->NewRecord();
        setting.setInt64(u"BendID", bend.getInt64(u"BendID", -1));
        copyData(bend, setting, {u"BendName", u"Deduct1", u"Deduct2", u"Deduct3"});
        // The fourth and fifth deductions both start out from the third.
        setting.setValue(u"Deduct4", bend.value(u"Deduct3"));
        setting.setValue(u"Deduct5", bend.value(u"Deduct3"));
        setting.add();
    }
    return true;
}
