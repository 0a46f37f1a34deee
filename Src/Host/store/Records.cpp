#include "Records.h"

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

void copyInstanceRecords(const vtx::CDBTable& source, vtx::CDBTable& target)
{
    std::vector<std::pair<int, const vtx::CDBField*>> twins;
    for (int i = 1; i < source.FieldCount(); ++i) {
        if (const vtx::CDBField* twin = target.GetField(source.GetField(i)->Name()))
            twins.emplace_back(i, twin);
    }

    for (const HXVDBRecord original : source.GetAllInstanceRecords()) {
        const HXVDBRecord copy = target.NewRecord();
        for (const auto& [from, to] : twins) {
            copy.setValue(to->Index(), original.data(from));
            if (to->IsScriptField())
                copy.setScript(to->Index(), original.getScript(from));
        }
        copy.add();
    }
}

} // namespace host
