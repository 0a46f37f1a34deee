/*
 * Puts columns without a classification into the default folder, separately for the calculation
 * and the hoops. A classification that is already filled stays.
 */
#include "TDRColumnPropertyHoopBarClassifyUpdateExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRColumnPropertyHoopBarClassifyUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    const FieldNames fields = {u"CalcClassification", u"ColumnHoopClassification"};
    const QString defaultFolder = "默认";
    for (const QStringView table : TableNames{u"ColumnEDO", u"ColumnElement"}) {
        // The loop below reads and writes both fields, so a table that lacks either is skipped as
        // a whole.
        if (!std::all_of(fields.begin(), fields.end(),
                         [&](QStringView field) { return findField(m_pTargetDB, table, field); }))
            continue;
        for (const HXVDBRecord column : recordsOf(m_pTargetDB, table)) {
            for (const QStringView field : fields) {
                if (column.getString(field).isEmpty())
                    column.setString(field, defaultFolder);
            }
        }
    }
    return true;
}
