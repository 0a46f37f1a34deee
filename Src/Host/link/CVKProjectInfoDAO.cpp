/*
 * Turns each row of the project's "ProjInfo" table into a setting item, with a caption looked up
 * by field name in the other database; without that project table the list is empty.
 */
#include "host/CVKModelDAO.h"

CVKProjectInfoDAO::CVKProjectInfoDAO(vtx::CDatabase* projectDatabase, vtx::CDatabase* sysInfo)
    : m_project(projectDatabase)
    , m_sysInfo(sysInfo)
{
}

QList<CVKProjSettingItem> CVKProjectInfoDAO::getProjSettingItems() const
{
    const vtx::CDBTable* info = m_project ? m_project->GetTable(u"ProjInfo") : nullptr;
    const vtx::CDBTable* captions = m_sysInfo ? m_sysInfo->GetTable(u"ProjInfoDict") : nullptr;
    QList<CVKProjSettingItem> items;
    for (const HXVDBRecord row : info ? info->GetAllRecords() : HXVDBRecords()) {
        const QString name = row.getString(u"FieldName");
        const QString caption =
            captions ? captions->Find(u"FieldName", name).getString(u"Caption") : QString();
        // The field name stands in when the caption table is missing or gives no text.
        items.append({name, caption.isEmpty() ? name : caption, row.getString(u"FieldValue")});
    }
    return items;
}
