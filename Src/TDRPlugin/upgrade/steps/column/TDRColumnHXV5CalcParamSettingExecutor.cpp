/*
 * Fills the project's calculation parameters from "TDRProjectData.ZVS", a side database in the
 * same folder as the source database. A parameter the project already has keeps its value.
 */
#include "TDRColumnHXV5CalcParamSettingExecutor.h"

#include "upgrade/Tables.h"

#include <QDir>
#include <QFileInfo>

using namespace Tables;

namespace {

constexpr qint64 kFirstColumnParam = 20000;

} // namespace

bool TDRColumnHXV5CalcParamSettingExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    if (!m_pTargetDB->GetTable(u"CalcParamSetting"))
        return true;

    const QString path = QFileInfo(m_pSourceDB->FileName()).dir().filePath("TDRProjectData.ZVS");
    const auto side = fileExists(path) ? vtx::CDatabase::Open(path) : nullptr;
    for (const HXVDBRecord setting : recordsOf(side.get(), u"CalcSettting")) {
        // Ids in the side database are shifted into the range of the columns: setting 14 becomes
        // parameter 20014.
        const qint64 id = setting.getInt(u"SettingID", -1) + kFirstColumnParam;
        if (setting.getString(u"SettingName").isEmpty() && !findCalcParam(m_pTargetDB, id))
            setCalcParam(m_pTargetDB, id, setting.getString(u"SettingValue"));
    }
    return true;
}
