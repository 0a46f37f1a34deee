/*
 * Replaces the values of certain beam parameters with formula texts, in one pass over the target's
 * settings.
 */
#include "TDRBeamSettingUpdateExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRBeamSettingUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    for (const HXVDBRecord param : recordsOf(m_pTargetDB, u"CalcParamSetting")) {
        const qint64 id = param.getInt64(u"CalcParamID", -1);
        // The choice 1 becomes "12*d" and any other value "h-2*bhc". A second run would change
        // "12*d" too, because that text reads as 0.
        if (id == 40 || id == 60)
            param.setString(u"CalcParamVal",
                            param.getString(u"CalcParamVal").toInt() == 1 ? "12*d" : "h-2*bhc");
        else if (id >= 823 && id <= 826)
            param.setString(u"CalcParamVal", "不计算;不计算;向上取整+1;500;1500;500;1500;B-2*bhc");
    }
    return true;
}
