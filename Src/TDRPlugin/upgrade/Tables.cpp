/*
 * Looks up, compares, copies and clears records by table and field name. The functions reach their
 * tables through one helper that turns a missing database or table into null, which callers then
 * see as an empty list, a null record or no change. Reads are built on one another, so the
 * handling of absence stays in that one place.
 */
#include "Tables.h"

#include <algorithm>

namespace Tables {
namespace {

vtx::CDBTable* tableOf(const vtx::CDatabase* database, QStringView name)
{
    return database ? database->GetTable(name) : nullptr;
}

} // namespace

// True only if every named table exists. A null database fails for any name, while an empty list
// of names gives true.
bool hasTables(const vtx::CDatabase* database, TableNames tables)
{
    return std::all_of(tables.begin(), tables.end(),
                       [database](QStringView name) { return tableOf(database, name); });
}

bool inBoth(const vtx::CDatabase* source, const vtx::CDatabase* target, QStringView table)
{
    return tableOf(source, table) && tableOf(target, table);
}

bool sameRecordCount(const vtx::CDatabase* source, const vtx::CDatabase* target, QStringView table)
{
    // The presence test must stand first: it stops the evaluation before GetTable is called on a
    // null database or its result is used.
    return inBoth(source, target, table)
           && source->GetTable(table)->RecordCount() == target->GetTable(table)->RecordCount();
}

vtx::CDBField* findField(const vtx::CDatabase* database, QStringView table, QStringView field)
{
    const vtx::CDBTable* found = tableOf(database, table);
    return found ? found->GetField(field) : nullptr;
}

HXVDBRecords recordsOf(const vtx::CDatabase* database, QStringView table)
{
    const vtx::CDBTable* found = tableOf(database, table);
    return found ? found->GetAllRecords() : HXVDBRecords();
}

// Joins the records in the order in which the tables are named. Nothing is merged, so a table
// named twice contributes its records twice.
HXVDBRecords recordsOf(const vtx::CDatabase* database, TableNames tables)
{
    HXVDBRecords all;
    for (const QStringView table : tables) {
        // Kept in a local because recordsOf returns a new list at each call, and begin and end
        // must come from the same one.
        const HXVDBRecords records = recordsOf(database, table);
        all.insert(all.end(), records.begin(), records.end());
    }
    return all;
}

HXVDBRecord firstRecordOf(const vtx::CDatabase* database, QStringView table)
{
    const HXVDBRecords records = recordsOf(database, table);
    // The emptiness test is needed because front() on an empty list is undefined.
    return records.empty() ? HXVDBRecord() : records.front();
}

HXVDBRecord findRecord(const vtx::CDatabase* database, QStringView table, QStringView field,
                       const QVariant& value)
{
    const vtx::CDBTable* found = tableOf(database, table);
    return found ? found->Find(field, value) : HXVDBRecord();
}

// Walks the source and looks each id up in the target. Records that exist on one side only are
// left out, so the result can be shorter than either table.
std::vector<Twins> twinsOf(const vtx::CDatabase* source, const vtx::CDatabase* target, QStringView table)
{
    std::vector<Twins> twins;
    if (const vtx::CDBTable* upgradedTable = tableOf(target, table)) {
        for (const HXVDBRecord stored : recordsOf(source, table)) {
            if (const HXVDBRecord upgraded = upgradedTable->FindByID(stored.id()))
                twins.push_back({stored, upgraded});
        }
    }
    return twins;
}

void clearTables(const vtx::CDatabase* database, TableNames tables)
{
    for (const QStringView name : tables) {
        if (vtx::CDBTable* table = tableOf(database, name))
            table->ClearRecord();
    }
}

void eraseWhere(const vtx::CDatabase* database, QStringView table,
                const std::function<bool(HXVDBRecord)>& condition)
{
    // The loop runs over a list fetched beforehand, not over the table that it shrinks. The
    // condition is asked just before each possible erasure, so if it looks at other records it
    // finds the later matches already gone.
    const HXVDBRecords records = recordsOf(database, table);
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (condition(*record))
            record->erase();
    }
}

// Nulls are skipped, so a target field that holds 5 keeps it when the source is null. copyIntegers
// would overwrite the same 5 with -1.
void copyData(HXVDBRecord from, HXVDBRecord to, FieldNames fields)
{
    for (const QStringView field : fields) {
        if (!from.isDataNull(field))
            to.setValue(field, from.data(field));
    }
}

void copyTexts(HXVDBRecord from, HXVDBRecord to, FieldNames fields)
{
    for (const QStringView field : fields)
        to.setString(field, from.getString(field));
}

void copyIntegers(HXVDBRecord from, HXVDBRecord to, FieldNames fields)
{
    for (const QStringView field : fields)
        to.setInt64(field, from.getInt64(field, -1));
}

HXVDBRecord findCalcParam(const vtx::CDatabase* database, qint64 id)
{
    return findRecord(database, u"CalcParamSetting", u"CalcParamID", id);
}

// Both cases end in the same write: a found record is updated, and a new one gets its id, is
// added, and then takes the value. Without the table the record stays null and the last line
// changes nothing.
void setCalcParam(const vtx::CDatabase* database, qint64 id, const QString& value)
{
    vtx::CDBTable* params = tableOf(database, u"CalcParamSetting");
    HXVDBRecord param = findCalcParam(database, id);
    if (params && !param) {
        param = params->NewRecord();
        param.setInt64(u"CalcParamID", id);
        param.add();
    }
    param.setString(u"CalcParamVal", value);
}

} // namespace Tables
