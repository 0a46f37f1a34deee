/*
 * Adds the field "GUID" to "DBInfo" and fills it from the source's project information.
 */
#include "TDRProjectGUIDUpgradeExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRProjectGUIDUpgradeExecutor::execUpgrade()
{
    if (!hasDatabases() || !hasTables(m_pTargetDB, {u"DBInfo"}))
        return true;
    if (!m_pTargetDB->GetTable(u"DBInfo")->AddField("GUID", vtx::FieldType::Text))
        return false;

    const HXVDBRecord stored = findRecord(m_pSourceDB, u"ProjInfo", u"FieldName", "ProjectGUID");
    // The identifier is the part after the plus sign: "a+b" gives "b". A value without exactly one
    // plus sign gives an empty identifier.
    const QStringList parts = stored.getString(u"FieldValue").split("+");
    firstRecordOf(m_pTargetDB, u"DBInfo").setString(u"GUID", parts.size() == 2 ? parts[1] : QString());
    return true;
}
