#include "ExchangeFiles.h"
#include "Host/store/Records.h"
#include "host/CVKDomainModel.h"
#include "host/CVKModelDAO.h"
#include "host/HXVService.h"

#include <QJsonDocument>

namespace {

struct ObjectValues
{
    qint64 nvaId;
    QList<QPair<QString, QString>> properties;
};

std::optional<QList<ObjectValues>> readValues(const QJsonObject& file, QString& error)
{
    const std::optional<QJsonArray> objects = host::arrayOf(file, "objects", error);
    if (!objects)
        return std::nullopt;
    QList<ObjectValues> read;
    for (const QJsonValue& entry : *objects) {
        const std::optional<qint64> nvaId = host::idOf(entry.toObject().value("id"));
        const QJsonValue properties = entry.toObject().value("properties");
        if (!entry.isObject() || !nvaId || !properties.isObject()) {
            error = QString("object %1 has no id or no properties").arg(read.size());
            return std::nullopt;
        }
        ObjectValues values{*nvaId, {}};
        for (const QString& name : properties.toObject().keys()) {
            const std::optional<QString> value = host::scalarText(properties.toObject().value(name));
            if (!value) {
                error = QString("the property \"%1\" of the object %2 is no text, number or flag")
                            .arg(name)
                            .arg(*nvaId);
                return std::nullopt;
            }
            values.properties.append({name, *value});
        }
        read.append(values);
    }
    return read;
}

/// Values, but not what ties the object to others: its ids and the links to its element, floor and the rest
/// are the project's own.
bool isValueOf(const IHXVElementDrawObj* object, const QString& name)
{
    for (const HXVDBRecord record : {object->record(), object->element()->record()}) {
        if (const vtx::CDBField* field = record.hasField(name) ? record.table()->GetField(name) : nullptr)
            return !field->IsAutoNumber() && field->LinkTable().isEmpty();
    }
    return false;
}

} // namespace

bool TDRNVAExchangeDataImporter::importData(const QString& path, QString& error) const
{
    if (!m_service) {
        error = "no project is open";
        return false;
    }
    const std::optional<QJsonObject> file = host::readJsonObject(path, error);
    const std::optional<QList<ObjectValues>> read = file ? readValues(*file, error) : std::nullopt;
    if (!read)
        return false;

    // Objects that the BIM host alone knows are passed over, and so are properties that an object does not
    // have.
    IHXVModel* model = m_service->model();
    const TDRNVAEdoIDReleationManager relations(model);
    const host::ScopedEdit edit(*model->database());
    for (const ObjectValues& values : *read) {
        IHXVElementDrawObj* object = model->drawObjManager()->findById(relations.findTDRID(values.nvaId));
        if (!object)
            continue;
        for (const auto& [name, value] : values.properties) {
            if (isValueOf(object, name))
                object->properties()->setString(name, value, Notify);
        }
    }
    return true;
}

bool TDRNVAExchangeDataImporter::setGuxInfoByJson(const QString& json) const
{
    QJsonParseError parsing;
    QJsonDocument::fromJson(json.toUtf8(), &parsing);
    if (!m_service || parsing.error != QJsonParseError::NoError) {
        qWarning().noquote() << "The description of the components was not kept:"
                             << (m_service ? parsing.errorString() : "no project is open");
        return false;
    }
    host::setProjectValue(m_service->model(), u"ProjSetting", "GuxInfo", json);
    return true;
}
