#include "ExchangeFiles.h"

#include "Host/store/Files.h"
#include "Host/store/Records.h"
#include "host/ZNModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace host {
namespace {

/// Above this, a double stands for more than one whole number: 2^53 + 1 is read as 2^53.
constexpr double kLargestId = 9007199254740991.0;

} // namespace

std::optional<QJsonObject> parseJsonObject(const QByteArray& text, QString& error)
{
    QJsonParseError parsing;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parsing);
    if (parsing.error != QJsonParseError::NoError) {
        error = QString("not JSON at offset %1: %2").arg(parsing.offset).arg(parsing.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        error = "the JSON is no object";
        return std::nullopt;
    }
    return document.object();
}

std::optional<QJsonObject> readJsonObject(const QString& path, QString& error)
{
    QFile file(path);
    if (!fileExists(path) || !file.open(QIODevice::ReadOnly)) {
        error = QString("%1 is missing or cannot be read").arg(path);
        return std::nullopt;
    }
    if (file.size() > kLargestExchangeFile) {
        error = QString("%1 has more than %2 bytes").arg(path).arg(kLargestExchangeFile);
        return std::nullopt;
    }
    // No further than the size checked, should the file grow meanwhile.
    const QByteArray bytes = file.read(file.size());
    return parseJsonObject(bytes, error);
}

HXVResult writeJsonObject(const QString& path, const QJsonObject& object)
{
    // The workbench names the exchange files that it writes itself, beside a folder that it was given: a link
    // at such a name can only have been planted there, and the file that it names is nobody's exchange file.
    return writeFileSafely(path, QJsonDocument(object).toJson(QJsonDocument::Indented), LinkAtName::Replace);
}

std::optional<qint64> idOf(const QJsonValue& value)
{
    if (value.isNull())
        return -1;
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || std::floor(number) != number || std::abs(number) > kLargestId || number < -1)
        return std::nullopt;
    return qint64(number);
}

std::optional<QJsonArray> arrayOf(const QJsonObject& object, const QString& key, QString& error)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return QJsonArray();
    if (!value.isArray()) {
        error = QString("\"%1\" is no array").arg(key);
        return std::nullopt;
    }
    return value.toArray();
}

std::optional<QString> scalarText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (value.isBool())
        return QString(value.toBool() ? "true" : "false");
    return std::nullopt;
}

void setProjectValue(IHXVModel* model, QStringView table, const QString& name, const QString& value)
{
    vtx::CDBTable* rows = model->database()->GetTable(table);
    if (!rows)
        return;
    const ScopedEdit edit(*model->database());
    if (const HXVDBRecord row = rows->Find(u"FieldName", name))
        row.setString(u"FieldValue", value);
    else
        addRecord(*rows, {{u"FieldName", name}, {u"FieldValue", value}});
}

} // namespace host
