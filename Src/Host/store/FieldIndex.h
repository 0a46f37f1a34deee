#pragma once

#include "host/KSTW.h"

#include <unordered_map>

namespace host {

/// Finds the records of a table, and of those derived from it, by the data in one field.
///
/// Writing only ever adds an entry, so it costs the same however many records share a value. Entries that
/// no longer hold are dropped by the next lookup that meets them.
class FieldIndex
{
public:
    void insert(const QVariant& value, vtx::CDBRecord* record);
    /// In table order.
    HXVDBRecords find(const QVariant& value, int fieldIndex);

private:
    std::unordered_multimap<quint64, vtx::CDBRecord*> m_entries;
};

} // namespace host
