/*
 * Clears the field "Region" in the families of elements and drawn objects. Unless both root tables
 * exist, nothing is cleared.
 */
#include "TDRRegionPropSetNullExcutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRRegionPropSetNullExcutor::execUpgrade()
{
    const TableNames roots = {u"Element", u"ElementDrawObjBase"};
    if (!hasTables(m_pTargetDB, roots))
        return true;
    for (const QStringView root : roots) {
        for (const vtx::CDBTable* table : collectRegionFields(m_pTargetDB->GetTable(root))) {
            for (const HXVDBRecord record : table->GetAllRecords())
                record.setNull(u"Region");
        }
    }
    return true;
}

std::vector<const vtx::CDBTable*>
TDRRegionPropSetNullExcutor::collectRegionFields(const vtx::CDBTable* root) const
{
    std::vector<const vtx::CDBTable*> tables;
    for (int i = 0; i < m_pTargetDB->TableCount(); ++i) {
        vtx::CDBTable* table = m_pTargetDB->GetTable(i);
        // A table whose parent has the field merely inherits it and is left out. If "Element" and
        // a table below it both have the field, only "Element" is returned. A root has no parent,
        // hence the test for null.
        const bool isInherited = table->ParentTable() && table->ParentTable()->GetField(u"Region");
        if (table->RootTable() == root && table->GetField(u"Region") && !isInherited)
            tables.push_back(table);
    }
    return tables;
}
