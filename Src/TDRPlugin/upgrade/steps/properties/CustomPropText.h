#pragma once

// The text of the field "CustomPropData": a JSON array of one object, escaped so that it can also stand
// between the quotes of an expression.

#include <QVariantMap>

#include <optional>

/// Nothing when the text cannot be decoded. The empty text is the empty map.
std::optional<QVariantMap> parseCustomPropText(const QString& text);
QString customPropText(const QVariantMap& values);
