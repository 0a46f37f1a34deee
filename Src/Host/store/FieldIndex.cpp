/*
 * Looks records up by a 64-bit key of their field value, checks each candidate against the
 * record's present data, and prunes outdated entries on the way.
 */
#include "FieldIndex.h"

#include "KSTW_p.h"

namespace host {
namespace {

quint64 keyOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return qHash(value.toDouble());
    case QMetaType::QString:
        return qHash(value.toString());
    default:
        return qHash(value.toByteArray());
    }
}

} // namespace

void FieldIndex::insert(const QVariant& value, vtx::CDBRecord* record)
{
    if (value.isValid())
        m_entries.emplace(keyOf(value), record);
}

HXVDBRecords FieldIndex::find(const QVariant& value, int fieldIndex)
{
    HXVDBRecords found;
    const quint64 key = keyOf(value);
    for (auto [entry, end] = m_entries.equal_range(key); entry != end;) {
        const HXVDBRecord record = entry->second;
        const QVariant data = record.data(fieldIndex);
        if (!record.exists() || !data.isValid() || keyOf(data) != key) {
            entry = m_entries.erase(entry);
            continue;
        }
        // Different values can share a key, so such an entry stays but is no match.
        if (sameFieldValue(data, value))
            found.push_back(record);
        ++entry;
    }
    // A field set to A, B and A again has two entries for one record under A; sorting puts them
    // side by side for unique().
    std::sort(found.begin(), found.end(), inTableOrder);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace host
