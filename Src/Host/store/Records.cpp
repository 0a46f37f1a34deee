/*
 * Fills, adds and copies records, and copies the layout of tables between databases. Values are
 * set on a new record before it is added, and copying matches fields by name, so the two tables
 * may differ in order and number of fields.
 */
#include "Records.h"

#include "KSTW_p.h"
#include "host/HXVProject.h"

namespace host {

void setValues(HXVDBRecord record, FieldValues values)
{
    for (const auto& [field, value] : values) {
        Q_ASSERT_X(!record || record.hasField(field), "setValues", qPrintable(field.toString()));
        record.setValue(field, value);
    }
}

HXVDBRecord addRecord(vtx::CDBTable& table, FieldValues values)
{
    const HXVDBRecord record = table.NewRecord();
    setValues(record, values);
    record.add();
    return record;
}

void copyInstanceRecords(const vtx::CDBTable& source, vtx::CDBTable& target,
                         const HXVReplaceScriptMethod* scripts)
{
    // Pairs are worked out once for all records. Field 0, the record number, is skipped, so each
    // copy keeps the number that NewRecord gave it.
    std::vector<std::pair<int, const vtx::CDBField*>> twins;
    for (int i = 1; i < source.FieldCount(); ++i) {
        if (const vtx::CDBField* twin = target.GetField(source.GetField(i)->Name()))
            twins.emplace_back(i, twin);
    }

    for (const HXVDBRecord original : source.GetAllInstanceRecords()) {
        const HXVDBRecord copy = target.NewRecord();
        for (const auto& [from, to] : twins) {
            copy.setValue(to->Index(), original.data(from));
            QString script = to->IsScriptField() ? original.getScript(from) : QString();
            // replaceScript may change the script in place; when it returns false the copy gets
            // the data without the script.
            if (!script.isEmpty() && (!scripts || scripts->replaceScript(target.Name(), to->Name(), script)))
                copy.setScript(to->Index(), script);
        }
        copy.add();
    }
}

vtx::CDBTable& copyLayout(const vtx::CDBTable& source, vtx::CDatabase& database,
                          const std::function<std::optional<vtx::FieldType>(const vtx::CDBField&)>& typeOf)
{
    // The parent is looked up by name in the target database, so parents have to be copied before
    // their children.
    vtx::CDBTable* parent = source.ParentTable() ? database.GetTable(source.ParentTable()->Name()) : nullptr;
    vtx::CDBTable& copy = *database.AddTable(source.Name(), parent);
    copy.d->isPropTable = source.IsPropTable();
    for (const auto& field : source.d->fields) {
        if (const std::optional<vtx::FieldType> type = typeOf(*field))
            copy.AddField(field->Name(), *type)->d->describeLike(*field->d);
    }
    return copy;
}

} // namespace host
