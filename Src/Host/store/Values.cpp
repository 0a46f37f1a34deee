#include "Values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {
namespace {

char16_t folded(QChar c)
{
    return c >= u'A' && c <= u'Z' ? c.unicode() + (u'a' - u'A') : c.unicode();
}

QVariant toDouble(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Unreadable text, NaN and infinities all become null.
    return ok && std::isfinite(number) ? number : QVariant();
}

QVariant toInteger(const QVariant& value)
{
    if (value.userType() == QMetaType::LongLong)
        return value;
    // Whole numbers in text are read directly, which keeps digits a double would lose. "12.7"
    // fails here and goes on as a double, ending as 12.
    if (value.userType() != QMetaType::Double) {
        bool ok = false;
        if (const qint64 number = value.toLongLong(&ok); ok)
            return number;
    }
    // Just below 2^63, about 9.223e18, so the cast to qint64 cannot overflow.
    constexpr double kLargest = 9.2e18;
    const QVariant real = toDouble(value);
    return real.isValid() ? qint64(std::clamp(real.toDouble(), -kLargest, kLargest)) : QVariant();
}

QVariant toBool(const QVariant& value)
{
    // Numbers come first: "5" gives 1 and "0" gives 0, while "TRUE" is left to the comparison
    // below and "yes" ends as null.
    if (const QVariant number = toInteger(value); number.isValid())
        return qint64(number.toLongLong() != 0);
    const QString text = value.toString();
    if (sameName(text, u"true") || sameName(text, u"false"))
        return qint64(sameName(text, u"true"));
    return {};
}

} // namespace

QVariant toFieldValue(const QVariant& value, vtx::FieldType type)
{
    if (!value.isValid())
        return {};
    switch (type) {
    case vtx::FieldType::Int:
    case vtx::FieldType::Int64:
        return toInteger(value);
    case vtx::FieldType::Bool:
        return toBool(value);
    case vtx::FieldType::Double:
        return toDouble(value);
    case vtx::FieldType::Text: {
        // Columns tell null from empty by Qt's null string, so an empty text must not be one.
        const QString text = toText(value);
        return text.isNull() ? QStringLiteral("") : text;
    }
    case vtx::FieldType::Stream: {
        const QByteArray bytes = value.toByteArray();
        return bytes.isNull() ? QByteArray("") : bytes;
    }
    }
    return {};
}

int toInt(const QVariant& value, int whenNull)
{
    using Limits = std::numeric_limits<int>;
    const QVariant number = toFieldValue(value, vtx::FieldType::Int64);
    // 3000000000 becomes 2147483647 instead of wrapping round.
    return number.isValid() ? int(std::clamp<qint64>(number.toLongLong(), Limits::min(), Limits::max()))
                            : whenNull;
}

QString toText(const QVariant& value)
{
    // Fifteen digits hide binary rounding: 0.1 + 0.2 reads "0.3".
    return value.userType() == QMetaType::Double ? QString::number(value.toDouble(), 'g', 15)
                                                 : value.toString();
}

bool sameFieldValue(const QVariant& a, const QVariant& b)
{
    // An integer 1 and a double 1.0 therefore differ, while two nulls are equal.
    if (a.userType() != b.userType())
        return false;
    return a.userType() == QMetaType::Double ? a.toDouble() == b.toDouble() : a == b;
}

bool sameName(QStringView a, QStringView b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](QChar x, QChar y) { return folded(x) == folded(y); });
}

size_t NameHash::operator()(QStringView name) const
{
    size_t hash = 0;
    // Must fold as sameName() does, or equal names would land in different buckets: "Ab" and "aB"
    // both give 97 * 31 + 98 = 3105.
    for (const QChar c : name)
        hash = hash * 31 + folded(c);
    return hash;
}

} // namespace host
