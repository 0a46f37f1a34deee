/*
 * Converts custom properties between a map and the escaped JSON text. Writing replaces the
 * backslashes in values first, then escapes line breaks and quotes; reading undoes this in the
 * opposite order.
 */
#include "CustomPropText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr char kBackslashSubstitute[] = "!S@E#P$";

/// Line breaks in the layout and line breaks inside values are both written as "\n". Only the former may be
/// turned back, or the JSON would not parse.
QString withLayoutRestored(const QString& escaped)
{
    const QString json = QString(escaped).replace("\\\"", "\"");
    QString restored;
    bool inString = false;
    for (int i = 0; i < json.size(); ++i) {
        // A backslash is taken together with the character after it, so an escaped quote does not
        // end the string. Outside strings "\n" becomes a real line break, while inside it stays
        // for the JSON parser.
        if (json[i] == '\\') {
            restored += inString || json.mid(i, 2) != "\\n" ? json.mid(i, 2) : "\n";
            ++i;
        } else {
            // A quote that is not escaped flips the state.
            inString = inString != (json[i] == '"');
            restored += json[i];
        }
    }
    return restored;
}

} // namespace

std::optional<QVariantMap> parseCustomPropText(const QString& text)
{
    if (text.isEmpty())
        return QVariantMap();
    const QJsonArray array = QJsonDocument::fromJson(withLayoutRestored(text).toUtf8()).array();
    if (array.size() != 1 || !array.first().isObject())
        return std::nullopt;

    QVariantMap values = array.first().toObject().toVariantMap();
    for (QVariant& value : values)
        value = value.toString().replace(kBackslashSubstitute, "\\");
    return values;
}

QString customPropText(const QVariantMap& values)
{
    if (values.isEmpty())
        return {};
    QJsonObject object;
    // The substitute must go in before the JSON is made, so that the backslashes left in the text
    // come from escaping alone.
    for (auto value = values.begin(); value != values.end(); ++value)
        object.insert(value.key(), value->toString().replace("\\", kBackslashSubstitute));
    return QString::fromUtf8(QJsonDocument(QJsonArray{object}).toJson())
        .replace("\n", "\\n")
        .replace("\"", "\\\"");
}
