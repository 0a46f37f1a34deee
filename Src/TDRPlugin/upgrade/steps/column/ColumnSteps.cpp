/*
 * Turns column lengths into text for the column steps, as a formula with two cases or as a copy of
 * an old whole-number field.
 */
#include "ColumnSteps.h"

#include "upgrade/Tables.h"

using namespace Tables;

QString dowelBendInTwoCases(const QString& length)
{
    // "200" gives "hj>=LaE:200;hj<LaE:200", so both cases start with the same length.
    return QStringLiteral("hj>=LaE:%1;hj<LaE:%2").arg(length, length);
}

void copyColumnLengthToText(const vtx::CDatabase* source, const vtx::CDatabase* target, QStringView oldField,
                            const QString& newField)
{
    constexpr int kNotSet = -1;
    constexpr int kDefaultLength = 200;
    for (const QStringView table : TableNames{u"ColumnEDO", u"ColumnElement"}) {
        if (!findField(source, table, oldField) || !hasTables(target, {table}))
            continue;
        target->GetTable(table)->AddField(newField, vtx::FieldType::Text);
        for (const HXVDBRecord stored : recordsOf(source, table)) {
            // A missing length and a stored -1 both become "200", while a stored 0 becomes "0".
            const int length = stored.getInt(oldField, kNotSet);
            // Records are matched by ID, and one without a single match in the target is skipped.
            if (const HXVDBRecords twins = target->GetTable(table)->Search(u"ID", stored.id());
                twins.size() == 1)
                twins.front().setString(newField,
                                        QString::number(length == kNotSet ? kDefaultLength : length));
        }
    }
}
