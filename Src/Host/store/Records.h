#pragma once

// Everyday work with records that the database classes themselves leave to their callers.

#include "host/KSTW.h"

#include <functional>
#include <initializer_list>
#include <optional>

class HXVReplaceScriptMethod;

namespace host {

struct FieldValue
{
    QStringView field;
    QVariant value;
};
using FieldValues = std::initializer_list<FieldValue>;

void setValues(HXVDBRecord record, FieldValues values);
HXVDBRecord addRecord(vtx::CDBTable& table, FieldValues values);

/// Adds a copy of each of the source's own records: the data and scripts of the fields both tables have.
void copyInstanceRecords(const vtx::CDBTable& source, vtx::CDBTable& target,
                         const HXVReplaceScriptMethod* scripts = nullptr);

/// Adds an empty table like the source, whose parent must be there already. `typeOf` gives each field's type
/// in the copy, or nothing to leave the field out.
vtx::CDBTable& copyLayout(const vtx::CDBTable& source, vtx::CDatabase& database,
                          const std::function<std::optional<vtx::FieldType>(const vtx::CDBField&)>& typeOf);

/// Keeps an edit of the database open for its lifetime.
class ScopedEdit
{
public:
    explicit ScopedEdit(vtx::CDatabase& database)
        : m_database(database)
    {
        m_database.BeginEdit();
    }
    ~ScopedEdit() { m_database.EndEdit(); }
    Q_DISABLE_COPY_MOVE(ScopedEdit)

private:
    vtx::CDatabase& m_database;
};

} // namespace host
