#include "ExchangeFiles.h"
#include "host/CVKModelDAO.h"

namespace {

/// The pairs of one list: objects with the own id as "tdrId" and the BIM host's as "id".
std::optional<TDRNvaIDRelation::Pairs> pairsOf(const QJsonObject& file, const QString& key, QString& error)
{
    const std::optional<QJsonArray> entries = host::arrayOf(file, key, error);
    if (!entries)
        return std::nullopt;
    TDRNvaIDRelation::Pairs pairs;
    for (const QJsonValue& entry : *entries) {
        const std::optional<qint64> own = host::idOf(entry.toObject().value("tdrId"));
        const std::optional<qint64> nva = host::idOf(entry.toObject().value("id"));
        if (!entry.isObject() || !own || !nva) {
            error = QString("entry %1 of \"%2\" is no pair of ids").arg(pairs.size()).arg(key);
            return std::nullopt;
        }
        pairs.append({*own, *nva});
    }
    return pairs;
}

} // namespace

std::unique_ptr<TDRNvaIDRelation> TDRNvaIdRelationHelper::createIDMapInstance(const QString& path)
{
    QString error;
    const std::optional<QJsonObject> file = host::readJsonObject(path, error);
    std::optional<TDRNvaIDRelation::Pairs> floors, elements, drawObjs;
    if (file && (floors = pairsOf(*file, "floors", error)) && (elements = pairsOf(*file, "elements", error))
        && (drawObjs = pairsOf(*file, "objects", error))) {
        return std::make_unique<TDRNvaIDRelation>(TDRNvaIDRelation{*floors, *elements, *drawObjs});
    }
    qWarning().noquote() << "The ID map" << printable(path) << "was not read:" << printable(error);
    return nullptr;
}
