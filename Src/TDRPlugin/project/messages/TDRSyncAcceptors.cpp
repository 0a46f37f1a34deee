/*
 * Carries out requests that arrive as a string with a message id, and sends the answers back under
 * that id, either directly or through a responder object. The work runs on the service that is
 * current at that moment, which may be null, so the handlers look it up per request instead of
 * keeping it. Two requests also trade JSON files under fixed names beside the file they are given:
 * the ID map request writes the two ToNVA files, and the CAD identification request reads the two
 * ToTDR files. Changes made here directly to objects and ID relations are enclosed in a ModelEdit.
 */
#include "TDRMessageAcceptors.h"

#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/CVKDomainModel.h"
#include "host/FloorCopy.h"
#include "host/HXVCore.h"
#include "host/HXVWidgets.h"
#include "host/NRQCommon.h"
#include "project/files/TDRServiceMgr.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

namespace {

constexpr char kFloorSettingAction[] = "CVK_FloorSettingAc";
constexpr char kPacketToNVA[] = "SyncPacketInfoToNVA.json";
constexpr char kSupportToNVA[] = "SyncSupportInfoToNVA.json";
constexpr char kPacketToTDR[] = "SyncPacketInfoToTDR.json";
constexpr char kSupportToTDR[] = "SyncSupportInfoToTDR.json";

IHXVModel* currentModel()
{
    IHXVService* service = currentNVAService();
    return service ? service->model() : nullptr;
}

// An id of -1 stands for a missing partner, so (5, -1) and (-1, 7) are skipped while (5, 7) is
// taken.
bool isPair(const QPair<qint64, qint64>& ids)
{
    return ids.first != -1 && ids.second != -1;
}

} // namespace

/// A refusal that has a reason of its own answers with it; every other answer with the code's text.
template <class Message>
void TDRErrorCodeResponser<Message>::respond(EnNVAMsgErrorCode code, const QString& text)
{
    answerNVAMessage(m_messageId,
                     std::make_shared<Message>(code, code == EnNVAMsgErrorCode::Success || text.isEmpty()
                                                         ? TDRToNVAMessage::GetErrorCodeString(code)
                                                         : text));
}

// The code is dropped here: the receiver gets the settings text alone, so a failure can only show
// itself in that text.
void TDRSyncFloorSettingsResponser::respond(EnNVAMsgErrorCode, const QString& text)
{
    answerNVAMessage(m_messageId, std::make_shared<TDRToNVASyncFloorSettingResultMessage>(text));
}

// ---- The ID map

void TDRUpdateTDRIDMapAcceptor::accept(const QString& mapPath, quint64 messageId)
{
    if (!QFileInfo(mapPath).isFile()) {
        qWarning().noquote() << "The ID map" << printable(mapPath) << "was not read:"
                             << (QFileInfo::exists(mapPath) ? "it is no plain file" : "it does not exist");
        return;
    }
    std::unique_ptr<TDRNvaIDRelation> map = TDRNvaIdRelationHelper::createIDMapInstance(mapPath);
    if (!map)
        return;

    if (IHXVService* service = currentNVAService()) {
        IHXVModel* model = service->model();
        {
            // The inner block ends the edit, and the lives of the relation managers, before the
            // exports below read the same service.
            const ModelEdit edit(model);
            if (TDRNVAFloorIDReleationManager floors(model); floors.isValid()) {
                // In the map file's pairs the first id is the one looked up in this model, while
                // addMapData takes it second: (5, 7) is stored as addMapData(7, 5). Pairs whose
                // first id is not in the model are left out, so that no relation points at
                // nothing.
                for (const auto& ids : map->floors) {
                    if (isPair(ids) && model->findFloor(ids.first))
                        floors.addMapData(ids.second, ids.first);
                }
            }
            if (TDRNVAElementIDReleationManager elements(model); elements.isValid()) {
                for (const auto& ids : map->elements) {
                    // The floor comes from the element found in the model, since the pair itself
                    // carries only the two ids.
                    if (const IHXVElement* element =
                            isPair(ids) ? model->elementManager()->findById(ids.first) : nullptr)
                        elements.addMapData(ids.second, ids.first, element->floorId());
                }
            }
            if (TDRNVAEdoIDReleationManager objects(model); objects.isValid()) {
                for (const auto& ids : map->drawObjs) {
                    if (const IHXVElementDrawObj* object =
                            isPair(ids) ? model->drawObjManager()->findById(ids.first) : nullptr)
                        objects.addMapData(ids.second, ids.first, object->floorId());
                }
            }
        }
        TDRNvaIdRelationHelper::freeIDMapInstance(std::move(map));

        // Both exchange files go into the folder of the map file, so the sender finds them beside
        // the file it named.
        const QString folder = QFileInfo(mapPath).absolutePath() + QDir::separator();
        QString ignored;
        TDRNVAExchangeDataExporter(service).exportExchangeDataToJsonFile(
            QDir::toNativeSeparators(folder + kPacketToNVA), ignored);
        SupportInfoSyncUtil::outputSupportInfoToJsonFile(service,
                                                         QDir::toNativeSeparators(folder + kSupportToNVA));
    }
    answerNVAMessage(messageId, std::make_shared<TDRToNVAFileMessage>(TDR4IDMapUpdated, true));
}

// ---- The CAD-identification environment

void TDR4IntoCADIdentifyEvnAcceptor::accept(const QString& json, quint64 messageId)
{
    // Stays "err" unless a later step replaces it with the parser's message or with "ok". It is
    // declared before the guard because the guard's lambda refers to it and runs at every return,
    // when the string must still be alive.
    QString result = "err";
    const auto answer = qScopeGuard(
        [&] { answerNVAMessage(messageId, std::make_shared<TDRToNVAInitCADIdentifyResultMessage>(result)); });

    QJsonParseError error;
    // Valid JSON that is no object, such as an array, passes the error check and gives an empty
    // request: the path is then an empty string and the optional keys count as absent.
    const QJsonObject request = QJsonDocument::fromJson(json.toUtf8(), &error).object();
    if (error.error != QJsonParseError::NoError) {
        result = error.errorString();
        return;
    }
    IHXVService* service = currentNVAService();
    if (!service)
        return;

    const QString nrqPath = request.value("nrq").toString();
    // The outcome is only kept for the answer at the end. The exchange files and the project data
    // below are taken in even when this import fails, and their own failures do not change the
    // answer.
    const bool imported = reimportWithCleanup(service, nrqPath);

    // An exchange file goes once it has been taken in, and stays for another try when it could not be.
    const QString folder = nrqPath.isEmpty() ? QString() : QFileInfo(nrqPath).absolutePath() + '/';
    if (const QString packet = folder + kPacketToTDR; !folder.isEmpty() && fileExists(packet)) {
        QString ignored;
        if (TDRNVAExchangeDataImporter(service).importData(packet, ignored))
            QFile::remove(packet);
    }
    if (const QString support = folder + kSupportToTDR; !folder.isEmpty() && fileExists(support)) {
        if (SupportInfoSyncUtil::setSupportInfoByJsonFile(service, support))
            QFile::remove(support);
    }
    if (request.contains("ProjectInfo"))
        SupportInfoSyncUtil::setProjectInfoByJson(service, request.value("ProjectInfo").toString());
    if (request.contains("GuxInfo"))
        TDRNVAExchangeDataImporter(service).setGuxInfoByJson(request.value("GuxInfo").toString());

    if (imported)
        result = "ok";
}

// Imports the drawing, then removes the related objects that the import did not bring again. With
// relations to 5, 6 and 7, all in the model, and an import that reports 5 and 7, object 6 goes,
// unless its type is one of the kept ones. When the import fails nothing is removed, since the id
// list could not be relied on to tell what is gone.
bool TDR4IntoCADIdentifyEvnAcceptor::reimportWithCleanup(IHXVService* service, const QString& path)
{
    QList<qint64> importedIds;
    if (!ImportNrqAllElementbySilent(service, path, &importedIds))
        return false;

    IHXVModel* model = service->model();
    IHXVDrawObjManager* objects = model->drawObjManager();
    TDRNVAEdoIDReleationManager relations(model);
    const QSet<qint64> imported(importedIds.begin(), importedIds.end());
    QList<qint64> gone;
    // The ids are collected first and removed afterwards, so that no object or relation disappears
    // while the relations are being walked. A relation whose object is already absent at this
    // point is passed over and stays as it is.
    for (const NVATDRIDReleation& relation : relations.getAllUndeletedMapData()) {
        const IHXVElementDrawObj* object = objects->findById(relation.tdrId);
        if (object
            && !std::count(std::begin(kKeptElementTypes), std::end(kKeptElementTypes), object->elementType())
            && !imported.contains(relation.tdrId))
            gone.append(relation.tdrId);
    }

    const ModelEdit edit(model);
    // Every id here had an object when the list was made, but that object may have disappeared
    // since, for instance along with one removed earlier in this loop. So each is looked up again
    // instead of keeping pointers, and for a vanished one only the relation is deleted.
    for (const qint64 id : gone) {
        if (IHXVElementDrawObj* object = objects->findById(id))
            objects->remove(object);
        else
            relations.deleteMapDataWithTDRID(id);
    }
    return true;
}

// ---- Projects and floors

void TDRRestoreTDRProjectAcceptor::accept(const QString& path, quint64 messageId)
{
    bool opened = false;
    {
        // The busy phase covers the opening only and is over before the answer is sent.
        const BusyPhase busy(g_pHXVMainForm);
        opened = openNVAProject(path, false);
    }
    TDRRestoreTDRProjectResponser(messageId).respond(
        opened ? EnNVAMsgErrorCode::Success : EnNVAMsgErrorCode::Failed, {});
}

void TDRSyncFloorInfoAcceptor::accept(const QString& parameter, quint64 messageId)
{
    // Expects two non-empty parts divided by a semicolon, of which the second is the path of the
    // file to import. Empty parts are dropped before counting, so "3;;a.nrq" still has two, while
    // ";a.nrq" has one and is refused.
    const QStringList parts = parameter.split(';', Qt::SkipEmptyParts);
    // This value stands for a wrong number of parts or a file that does not exist. Once the file
    // is there, a missing service and a failed import both become ImportFailed, and only the
    // import can supply a reason.
    EnNVAMsgErrorCode code = EnNVAMsgErrorCode::InvalidFile;
    QString reason;
    if (parts.size() == 2 && fileExists(parts[1])) {
        IHXVService* service = currentNVAService();
        code = service && ImportNrqAllElementbySilent(service, parts[1], nullptr, &reason)
                   ? EnNVAMsgErrorCode::Success
                   : EnNVAMsgErrorCode::ImportFailed;
    }
    TDRSyncFloorInfoResponser(messageId).respond(
        code, reason.isEmpty() ? QString() : TDRToNVAMessage::GetErrorCodeString(code) + "：" + reason);
}

void TDRShowFloorSettingsAcceptor::accept(const QString&, quint64 messageId)
{
    // Shared, because the callback stored in the options holds a copy and may run after this
    // method has returned.
    auto responder = std::make_shared<TDRShowFloorSettingsResponser>(messageId);
    // Nothing would ever show the settings, and so nothing would answer.
    if (!currentNVAService())
        return responder->respond(EnNVAMsgErrorCode::Failed, {});

    HXVSystemOptions* options = HXVSystemOptions::getInstance();
    // Must be registered before the action is started below, or the action would find no callback
    // to take.
    options->setSysCallback(kFloorSettingAction, [responder](int code, const QString& text) {
        responder->respond(EnNVAMsgErrorCode(code), text);
    });
    TDR4ExecuteACAcceptor().accept(kFloorSettingAction, messageId);
    // The host takes the callback when it shows the settings. One that is still there was never taken: the
    // action could not run, and nothing else would answer.
    if (options->takeSysCallback(kFloorSettingAction))
        responder->respond(EnNVAMsgErrorCode::Failed, {});
}

void TDRSyncFloorSettingsAcceptor::accept(const QString&, quint64 messageId)
{
    // Together with the three types added below this makes 25 types, 0 to 21 and 198 to 200. The
    // list and the floor relations have to be filled before collect, which walks both, and collect
    // has to run before buildJson, which reads only m_values.
    for (int type = 0; type <= 21; ++type)
        m_typeIds.append(type);
    m_typeIds << 198 << 199 << 200;
    m_floorRelations = TDRNVAFloorIDReleationManager(currentModel()).getAllUndeletedMapData();
    if (IHXVService* service = currentNVAService())
        collect(service);
    buildJson();
    TDRSyncFloorSettingsResponser(messageId).respond(EnNVAMsgErrorCode::Success, m_json);
}

void TDRSyncFloorSettingsAcceptor::collect(IHXVService* service)
{
    RBQProjSettingMgr settings;
    settings.initProjInfo(service->model());
    for (const NVATDRIDReleation& relation : m_floorRelations) {
        // The reference creates the floor's entry before its settings are looked up. A floor
        // without settings therefore still appears in the answer, with an empty object.
        QMap<int, Values>& values = m_values[relation.nvaId];
        const std::optional<RBQFloorBarSetting> floor = RBQFloorBarSetting::getInstance(
            service->model()->database(), settings.regionId(), relation.tdrId);
        if (!floor)
            continue;
        for (const int type : m_typeIds)
            values.insert(type, {floor->getKZGrade(type), floor->getConcreteID(type),
                                 floor->getProtectiveCoat(type, -1).toInt()});
    }
}

// Writes one object per floor, keyed by nvaId, with one string per type. Floor 12 with grade 2,
// concrete 30 and coat 25 for type 0 becomes {"12": {"0": "2,30,25"}}, so the order of the three
// numbers is part of the format. JSON keys are text, hence the conversion of both ids.
void TDRSyncFloorSettingsAcceptor::buildJson()
{
    QJsonObject floors;
    for (auto floor = m_values.begin(); floor != m_values.end(); ++floor) {
        QJsonObject types;
        for (auto type = floor->begin(); type != floor->end(); ++type)
            types.insert(QString::number(type.key()),
                         QStringLiteral("%1,%2,%3")
                             .arg(QString::number(type->kzGrade), QString::number(type->concreteId),
                                  QString::number(type->protectiveCoat)));
        floors.insert(QString::number(floor.key()), types);
    }
    m_json = QString::fromUtf8(QJsonDocument(floors).toJson());
}

void TDRSyncProjectInfoAcceptor::accept(const QString& json, quint64 messageId)
{
    IHXVService* service = currentNVAService();
    // A missing service and data that was not accepted give the same answer, InvalidFile.
    const bool taken = service && SupportInfoSyncUtil::setProjectInfoByJson(service, json);
    TDRSyncProjectInfoResponser(messageId).respond(
        taken ? EnNVAMsgErrorCode::Success : EnNVAMsgErrorCode::InvalidFile, {});
}
