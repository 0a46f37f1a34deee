#include "ExchangeFiles.h"
#include "Host/store/Records.h"
#include "host/CVKDomainModel.h"
#include "host/CVKModelDAO.h"
#include "host/HXVService.h"

namespace {

/// The fields of a floor's setting, by their names in the file.
constexpr struct
{
    const char* key;
    QStringView field;
} kSettingFields[] = {
    {"concreteId", u"ConcGradeID"},
    {"cover", u"ProtectiveLayerThickness"},
    {"aseismicGrade", u"AseismicGrade"},
};

vtx::CDBTable* settingsOf(IHXVService* service)
{
    return service ? service->model()->database()->GetTable(u"RBQConcGradeSetting") : nullptr;
}

QJsonArray settingsOfFloor(const vtx::CDBTable& settings, qint64 floorId)
{
    QJsonArray entries;
    for (const HXVDBRecord setting : settings.Search(u"FloorID", floorId)) {
        QJsonObject entry{{"type", setting.getInt64(u"TypeID", -1)}};
        for (const auto& [key, field] : kSettingFields) {
            if (!setting.isNull(field))
                entry.insert(key, setting.getInt64(field));
        }
        entries.append(entry);
    }
    return entries;
}

/// The setting of a floor and a type, added when the floor has none.
HXVDBRecord settingOf(vtx::CDBTable& settings, IHXVModel* model, qint64 floorId, qint64 type)
{
    for (const HXVDBRecord setting : settings.Search(u"FloorID", floorId)) {
        if (setting.getInt64(u"TypeID", -1) == type)
            return setting;
    }
    const qint64 region = model->database()->GetTable(u"Floor")->FindByID(floorId).getInt64(u"RegionID", -1);
    return host::addRecord(
        settings,
        {{u"FloorID", floorId}, {u"RegionID", region == -1 ? QVariant() : region}, {u"TypeID", type}});
}

struct FloorSetting
{
    qint64 floorId;
    qint64 type;
    QList<QPair<QStringView, qint64>> values;
};

/// The settings of the floors that the project knows, with their own ids; nothing when the file is corrupt.
std::optional<QList<FloorSetting>> readSettings(const QJsonObject& file, IHXVModel* model, QString& error)
{
    const std::optional<QJsonArray> floors = host::arrayOf(file, "floors", error);
    if (!floors)
        return std::nullopt;
    const TDRNVAFloorIDReleationManager relations(model);
    QList<FloorSetting> read;
    for (const QJsonValue& floor : *floors) {
        const std::optional<qint64> nvaId = host::idOf(floor.toObject().value("id"));
        const QJsonValue entries = floor.toObject().value("settings");
        if (!floor.isObject() || !nvaId || !(entries.isArray() || entries.isUndefined())) {
            error = "a floor has no id, or its settings are no array";
            return std::nullopt;
        }
        const IHXVFloor* own = model->findFloor(relations.findTDRID(*nvaId));
        for (const QJsonValue& entry : entries.toArray()) {
            FloorSetting setting{
                own ? own->id() : -1, host::idOf(entry.toObject().value("type")).value_or(-1), {}};
            for (const auto& [key, field] : kSettingFields) {
                const QJsonValue value = entry.toObject().value(key);
                const std::optional<qint64> number = host::idOf(value);
                if (!value.isUndefined() && (!number || *number < 0)) {
                    error =
                        QString("the \"%1\" of a setting of the floor %2 is no number").arg(key).arg(*nvaId);
                    return std::nullopt;
                }
                if (number)
                    setting.values.append({field, *number});
            }
            if (setting.type < 0) {
                error = QString("a setting of the floor %1 has no type").arg(*nvaId);
                return std::nullopt;
            }
            if (own)
                read.append(setting);
        }
    }
    return read;
}

} // namespace

bool SupportInfoSyncUtil::outputSupportInfoToJsonFile(IHXVService* service, const QString& path)
{
    const vtx::CDBTable* settings = settingsOf(service);
    if (!settings) {
        qWarning().noquote() << "The support information was not written to" << printable(path)
                             << ": no project is open";
        return false;
    }
    QJsonArray floors;
    for (const NVATDRIDReleation& relation :
         TDRNVAFloorIDReleationManager(service->model()).getAllUndeletedMapData()) {
        if (service->model()->findFloor(relation.tdrId))
            floors.append(QJsonObject{{"id", relation.nvaId},
                                      {"settings", settingsOfFloor(*settings, relation.tdrId)}});
    }
    if (const HXVResult written = host::writeJsonObject(path, {{"floors", floors}}); !written) {
        qWarning().noquote() << "The support information was not written:" << printable(written.reason());
        return false;
    }
    return true;
}

bool SupportInfoSyncUtil::setSupportInfoByJsonFile(IHXVService* service, const QString& path)
{
    vtx::CDBTable* settings = settingsOf(service);
    QString error = "no project is open";
    std::optional<QJsonObject> file;
    std::optional<QList<FloorSetting>> read;
    if (!settings || !(file = host::readJsonObject(path, error))
        || !(read = readSettings(*file, service->model(), error))) {
        qWarning().noquote() << "The support information" << printable(path)
                             << "was not read:" << printable(error);
        return false;
    }
    const host::ScopedEdit edit(*settings->Database());
    for (const FloorSetting& setting : *read) {
        const HXVDBRecord row = settingOf(*settings, service->model(), setting.floorId, setting.type);
        for (const auto& [field, value] : setting.values)
            row.setInt64(field, value);
    }
    return true;
}

bool SupportInfoSyncUtil::setProjectInfoByJson(IHXVService* service, const QString& json)
{
    QString error = "no project is open";
    const std::optional<QJsonObject> info =
        service ? host::parseJsonObject(json.toUtf8(), error) : std::nullopt;
    QList<QPair<QString, QString>> items;
    for (const QString& name : info ? info->keys() : QStringList()) {
        const std::optional<QString> value = host::scalarText(info->value(name));
        if (!value) {
            error = QString("the value of \"%1\" is no text, number or flag").arg(name);
            break;
        }
        items.append({name, *value});
    }
    if (!info || items.size() != info->size()) {
        qWarning().noquote() << "The project information was not taken:" << printable(error);
        return false;
    }
    const host::ScopedEdit edit(*service->model()->database());
    for (const auto& [name, value] : items)
        host::setProjectValue(service->model(), u"ProjInfo", name, value);
    return true;
}
