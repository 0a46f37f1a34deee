/*
 * Carries the integer work marks of drawn objects into the target's text field. The field's type
 * tells the old form from the new, and the object's id ties the two databases together. Mark 3 of
 * object 57 becomes "3;57".
 */
#include "TDREdoWorkUpgradeExecutor.h"

#include "common/Guards.h"
#include "upgrade/Tables.h"

#include <QHash>

namespace {

/// The records of the tables below "ElementDrawObj" whose mark has that type.
HXVDBRecords withMarkOfType(const vtx::CDatabase* database, vtx::FieldType type)
{
    HXVDBRecords records;
    for (const vtx::CDBTable* table : database->GetTable(u"ElementDrawObj")->ChildTables()) {
        if (const vtx::CDBField* mark = table->GetField(u"EdoWork"); mark && mark->Type() == type) {
            const HXVDBRecords own = table->GetAllRecords();
            records.insert(records.end(), own.begin(), own.end());
        }
    }
    return records;
}

} // namespace

bool TDREdoWorkUpgradeExecutor::execUpgrade()
{
    // withMarkOfType uses the table "ElementDrawObj" without checking for it, so this test must
    // come first.
    if (!Tables::inBoth(m_pSourceDB, m_pTargetDB, u"ElementDrawObj")
        || m_pSourceDB->GetTable(u"ElementDrawObj")->ChildTables().empty())
        return false;

    QHash<qint64, int> marks;
    for (const HXVDBRecord edo : withMarkOfType(m_pSourceDB, vtx::FieldType::Int))
        marks.insert(edo.id(), edo.getInt(u"EdoWork"));
    // No integer marks were found in the source, so there is nothing to convert.
    if (marks.isEmpty())
        return true;

    const DatabaseEdit edit(m_pTargetDB);
    for (const HXVDBRecord edo : withMarkOfType(m_pTargetDB, vtx::FieldType::Text)) {
        // An object without a mark in the source keeps its text.
        if (const auto mark = marks.constFind(edo.id()); mark != marks.cend())
            edo.setString(u"EdoWork", QString::asprintf("%d;%lld", *mark, edo.id()));
    }
    return true;
}
