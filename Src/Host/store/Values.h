#pragma once

#include "host/KSTW.h"

#include <unordered_map>

namespace host {

/// The value as a field of that type keeps it: a qint64, double, QString or QByteArray, or invalid for null
/// and for what has no meaning in that type.
QVariant toFieldValue(const QVariant& value, vtx::FieldType type);

/// The value as an int, stopping at the ends of the range.
int toInt(const QVariant& value, int whenNull = 0);
QString toText(const QVariant& value);

/// Exact equality of two field values. QVariant's own converts, and compares doubles loosely.
bool sameFieldValue(const QVariant& a, const QVariant& b);

/// Equality of table or field names: as in SQLite, the case of ASCII letters does not count.
bool sameName(QStringView a, QStringView b);

struct NameHash
{
    size_t operator()(QStringView name) const;
};

struct NameEqual
{
    bool operator()(QStringView a, QStringView b) const { return sameName(a, b); }
};

/// Finds objects by name. The keys view the objects' own names.
template <class T>
using NameMap = std::unordered_map<QStringView, T*, NameHash, NameEqual>;

} // namespace host
