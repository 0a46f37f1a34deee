/*
 * Adds display styles for nine element types to the project, taken from the DisplayStyle table of
 * SysInfo.ZVS. Each standard row that the filter finds becomes one new row in the target.
 */
#include "TDRHFDisplayUpgradeExecutor.h"

#include "common/Guards.h"
#include "host/CVKModelExtension.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRHFDisplayUpgradeExecutor::execUpgrade()
{
    const vtx::CDatabase* sysInfo = CVKProjFolderZVSManager::getInstance({})->getZVS("SysInfo.ZVS");
    // A missing table on either side counts as nothing to do, not as a failure.
    if (!hasTables(m_pTargetDB, {u"DisplayStyle"}) || !hasTables(sysInfo, {u"DisplayStyle"}))
        return true;

    // clang-format off
const QString filter = "ElementTypeId == 127 || ElementTypeId == 128|| ElementTypeId == 129 || ElementTypeId == 135 || ElementTypeId == 136 || ElementTypeId == 137 || ElementTypeId == 138 || ElementTypeId == 139  || ElementTypeId == 140";
    // clang-format on
    const DatabaseEdit edit(m_pTargetDB);
    for (const HXVDBRecord standard : sysInfo->GetTable(u"DisplayStyle")->Query(filter)) {
        const HXVDBRecord style = m_pTargetDB->GetTable(u"DisplayStyle")->NewRecord();
        style.add();
        copyIntegers(
            standard, style,
            {u"BorderColor", u"FillColor", u"SolidColor", u"FillStyle", u"Transparent", u"BorderWidth"});
        // The new row's ID is the standard row's DefDisplayStyleID, not the standard row's own ID.
        style.setInt64(u"ID", standard.getInt64(u"DefDisplayStyleID", -1));
        style.setString(u"ElementTypeName", standard.getString(u"ElementTypeName"));
    }
    return true;
}
