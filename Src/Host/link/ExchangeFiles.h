#pragma once

// What the files exchanged with the BIM host have in common: each is one JSON object in UTF-8.

#include "host/Common.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

class IHXVModel;

namespace host {

/// A larger file is refused before it is read.
constexpr qint64 kLargestExchangeFile = 64 * 1024 * 1024;

/// The object in the text; nothing, with the reason, for anything else.
std::optional<QJsonObject> parseJsonObject(const QByteArray& text, QString& error);
/// The same for a file, which is missing or unreadable otherwise.
std::optional<QJsonObject> readJsonObject(const QString& path, QString& error);
/// Indented, and written safely, in place of a link that stands at the name.
HXVResult writeJsonObject(const QString& path, const QJsonObject& object);

/// A whole number that a double holds exactly, or -1 for a null; nothing for anything else.
std::optional<qint64> idOf(const QJsonValue& value);
/// The member as an array; an empty one when it is missing, nothing when it is something else.
std::optional<QJsonArray> arrayOf(const QJsonObject& object, const QString& key, QString& error);
/// The text of a number, a text or a flag; nothing for anything else.
std::optional<QString> scalarText(const QJsonValue& value);

/// Sets a row of the project's name-and-value table, "ProjInfo" or "ProjSetting", or adds it.
void setProjectValue(IHXVModel* model, QStringView table, const QString& name, const QString& value);

} // namespace host
