/*
 * Carries out the BIM host's requests to open, save, close, import and exit, and registers the
 * factories through which a message id finds its acceptor. The acceptors keep no state of their
 * own: they work on the main form's current project and service manager. Opening, saving, closing
 * and importing end with an answer under the id of the request. System options carry side
 * information, such as the reason of a refused open or the id of the message being handled.
 */
#include "TDRMessageAcceptors.h"

#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/HXVControls.h"
#include "host/HXVWidgets.h"
#include "host/NRQCommon.h"
#include "host/WNZCommon.h"
#include "project/files/TDRProjectUtils.h"
#include "project/files/TDRServiceMgr.h"

#include <QFileInfo>

namespace {

constexpr char kServiceFileName[] = "TDR4Service.TDR4";
constexpr char kRefusalReason[] = "TDR4HalvrcLastErrorMsg";

template <class Acceptor>
void registerAcceptor(int id)
{
    TDRNVAChatClient::GetInstance().factoryCenter().insert(
        id, std::make_shared<TDRMessageAcceptorFactory<Acceptor>>());
}

// The flag is true on every path, also when an open was refused or there was no project to save.
// The answer says that the request is finished, not how it ended.
void replyHandled(EnMessageFromTDR4Category code, quint64 messageId)
{
    answerNVAMessage(messageId, std::make_shared<TDRToNVAFileMessage>(code, true));
}

HXVServiceMgr* serviceManager()
{
    return g_pHXVMainForm->serviceManager();
}

} // namespace

IHXVService* currentNVAService()
{
    return g_pHXVMainForm->currentService();
}

void answerNVAMessage(quint64 messageId, const std::shared_ptr<TDRToNVAMessage>& answer)
{
    // The id must be set before sending, because it ties the answer to its request.
    answer->SetMessageId(messageId);
    TDRNVAChatClient::GetInstance().sendMessageToNVA(answer, nullptr);
}

bool openNVAProject(const QString& path, bool showProgress)
{
    // The reason stays what it was unless this open stores one of its own.
    const QVariant earlier = systemOption(kRefusalReason);
    // Emptied first, so that a text found after the call can only come from this open.
    setSystemOption(kRefusalReason, {});
    QString refusal;
    const bool opened = TDRServiceMgr::openFile(serviceManager(), path, showProgress, false, &refusal);
    const QString reason = systemOption(kRefusalReason).toString();
    // With "A" stored before, an open that stores nothing leaves "A" in place, and one that stores
    // "B" leaves "B".
    if (reason.isEmpty())
        setSystemOption(kRefusalReason, earlier);
    if (!opened) {
        // The stored reason goes before the one handed back through the parameter. "refused"
        // remains for an open that gives neither, as when another open is still running.
        const QString why = !reason.isEmpty()    ? reason
                            : !refusal.isEmpty() ? refusal
                                                 : QStringLiteral("refused");
        qWarning().noquote() << "The project" << printable(path) << "was not opened:" << printable(why);
    }
    return opened;
}

void registerNVAMessageAcceptors()
{
    if (runType() != RunType::BimHostService)
        return;
    registerAcceptor<TDROpenFileAcceptor>(NVAOpenFile);
    registerAcceptor<TDRUpdateTDRIDMapAcceptor>(NVAUpdateTDRIDMap);
    registerAcceptor<TDRSaveFileAcceptor>(NVASaveFile);
    registerAcceptor<TDRCloseFileAcceptor>(NVACloseFile);
    registerAcceptor<TDR4ImportNRQAcceptor>(NVAImportNRQ);
    registerAcceptor<TDRSyncProjectInfoAcceptor>(NVASyncProjectInfo);
    registerAcceptor<TDRRestoreTDRProjectAcceptor>(NVARestoreTDRProject);
    registerAcceptor<TDRShowFloorSettingsAcceptor>(NVAShowFloorSettings);
    registerAcceptor<TDRSyncFloorSettingsAcceptor>(NVASyncFloorSettings);
    registerAcceptor<TDRSyncFloorSettingsResultAcceptor>(NVASyncFloorSettingsResult);
    registerAcceptor<TDR4IntoCADIdentifyEvnAcceptor>(NVAIntoCADIdentifyEvn);
    registerAcceptor<TDR4ExitTDRAcceptor>(NVAExitTDR);
    registerAcceptor<TDRSyncFloorInfoAcceptor>(NVASyncFloorInfo);
    registerAcceptor<TDRSyncFloorInfoResultAcceptor>(NVASyncFloorInfoResult);
}

void unregisterNVAMessageAcceptors()
{
    // This empties the whole shared factory centre, so factories registered there by other code go
    // too.
    TDRNVAChatClient::GetInstance().factoryCenter().clear();
}

// ---- Open

QString TDROpenFileAcceptor::projectFolder(const QString& path)
{
    // "D:/p/TDR4Service.TDR4" gives "D:/p/" with the slash, "D:/p/a.x" gives "D:/p" without it.
    // The bare service file name gives an empty text, which accept() must not take for a folder to
    // create.
    if (!path.contains(kServiceFileName))
        return QFileInfo(path).absolutePath();
    return path.split(kServiceFileName).first();
}

// The path is checked before anything is touched, then its folder is made if missing. An existing
// file is opened; otherwise a new project is made and saved to the path. Each way out sends the
// answer, the early returns included.
void TDROpenFileAcceptor::accept(const QString& path, quint64 messageId)
{
    // The system would take the path only up to the NUL, and so another file.
    if (path.contains(QChar(0))) {
        qWarning().noquote() << "The project" << printable(path)
                             << "was not opened: the path holds a NUL character";
        return replyHandled(TDR4OpenFileHandled, messageId);
    }
    // Such as half of a surrogate pair: the file system would be given another name.
    if (QFile::decodeName(QFile::encodeName(path)) != path) {
        qWarning().noquote() << "The project" << printable(path)
                             << "was not opened: the path holds a character that no file name can hold";
        return replyHandled(TDR4OpenFileHandled, messageId);
    }
    setSystemOption("TDR4Service_FileName", "TDR4Service");
    if (const QString folder = projectFolder(path); !folder.isEmpty() && !QFileInfo(folder).isDir())
        forceDirectories(folder);

    const bool serviceMode = runType() == RunType::BimHostService;
    if (fileExists(path)) {
        // A project that is already open is not loaded again, but the request is still answered.
        if (!serviceManager()->isOpen(path)) {
            const BusyPhase busy(g_pHXVMainForm);
            openNVAProject(path, serviceMode);
        }
    } else {
        bool created = false;
        if (serviceMode) {
            created = serviceManager()->newProject();
        } else {
            const BusyPhase busy(g_pHXVMainForm);
            created = TDRServiceMgr::newFile(serviceManager());
        }
        // Whatever else is open must not take the new project's place.
        if (created)
            saveProjectAs(path);
    }
    replyHandled(TDR4OpenFileHandled, messageId);
}

// ---- Save and close

void TDRSaveFileAcceptor::accept(const QString& path, quint64 messageId)
{
    if (currentNVAService()) {
        // A modeless widget on show gets its closing call before the save, so that whatever it
        // does then comes before the file is written.
        if (HXVModellessMgr::getInstance()->getCurShowWidget())
            HXVModellessMgr::getInstance()->onBeforeClose();
        saveProjectAs(path);
    }
    replyHandled(TDR4SaveFileHandled, messageId);
}

void TDRCloseFileAcceptor::accept(const QString& path, quint64 messageId)
{
    {
        // The inner braces end the busy phase before the answer goes out. Only the outcome Failed
        // keeps the project open; with no current project neither the save nor the close runs.
        const BusyPhase busy(g_pHXVMainForm);
        // A project whose file could not be written stays open, so that nothing is lost.
        if (currentNVAService() && saveProjectAs(path) != SaveOutcome::Failed)
            TDRServiceMgr::closeCurrentService(serviceManager());
    }
    replyHandled(TDR4CloseFileHandled, messageId);
}

// ---- Import and exit

void TDR4ImportNRQAcceptor::accept(const QString& path, quint64 messageId)
{
    // Without an open project the import is skipped and the answer still sent.
    if (IHXVService* service = currentNVAService())
        ImportNrqAllElementbySilent(service, path);
    replyHandled(TDR4ImportNRQHandled, messageId);
}

void TDR4ExitTDRAcceptor::accept(const QString&, quint64)
{
    // No answer is sent for this request; both parameters are ignored.
    g_pMainWindow->close();
}

// ---- Host actions and the BIM host's answers

void TDR4ExecuteACAcceptor::accept(const QString& actionName, quint64 messageId)
{
    // The id stands in the option only while trigger() runs. The 0 afterwards keeps an action
    // started in another way from taking an old message for its own, so an action that goes on
    // working later must read the id before it returns.
    setSystemOption("NVAMsgId", messageId);
    if (WNZAction* action = g_pHXVMainForm->uiService()->actionContainer()->findAction(actionName))
        action->trigger();
    setSystemOption("NVAMsgId", 0);
}

void TDRSyncResultAcceptor::accept(const QString& parameter, quint64)
{
    // The BIM host only confirms what it was sent: "code;text". Nothing here acts on the code.
    const QStringList parts = parameter.split(';', Qt::SkipEmptyParts);
    if (parts.size() == 2) [[maybe_unused]]
        const int code = parts.first().toInt();
}
