#include "TDRServiceMgr.h"

#include "TDRProjectFileUtils.h"
#include "TDRProjectUtils.h"
#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/HXVCloud.h"
#include "host/HXVCore.h"
#include "host/WNZCommon.h"

#include <QDir>
#include <QScopeGuard>
#include <QStorageInfo>

#include <mutex>

using Broadcast = HXVBroadcastService;

namespace {

constexpr int kLongestPath = 258;
constexpr int kWizardProjectType = 1;
// The package is about this many times smaller than its databases.
constexpr int kCompressionRatio = 5;

/// The time in which a project is being opened or closed.
class LifecyclePhase : ScopeGuard
{
public:
    LifecyclePhase(IHXVMainForm* mainForm, bool showsProgress)
        : m_busy(std::in_place, mainForm)
        , m_showsProgress(showsProgress)
    {
        Broadcast::send<HXVBroadcastEventSetProgressBarTips>();
    }

    ~LifecyclePhase()
    {
        if (m_showsProgress)
            HideProgress();
        m_busy.reset();
        Broadcast::send<HXVBroadcastEventClearProgressBarTips>();
    }

    void progress(int percent) const
    {
        if (m_showsProgress)
            UpdateProgress(percent);
    }

private:
    std::optional<BusyPhase> m_busy;
    bool m_showsProgress;
};

void beginLoading(bool showProgress, const QString& text)
{
    if (showProgress)
        ShowProgress(100, text);
    static bool renderEngineStarted = false;
    if (!std::exchange(renderEngineStarted, true))
        vtx::InitRenderEngine();
}

SOperation usageOf(const IHXVService* service)
{
    const IHXVProject* project = service->project();
    return {project->name(), project->filePath(), project->version()};
}

SOperation usageWithSizes(const IHXVService* service)
{
    SOperation usage = usageOf(service);
    usage.drawObjCount = service->model()->drawObjManager()->count();
    usage.fileSize = QFileInfo(usage.path).size();
    return usage;
}

} // namespace

void TDRServiceMgr::inform(const QString& text)
{
    HXVMessageBox::information(g_pMainWindow, tr("提示"), text);
}

// ---- Opening

bool TDRServiceMgr::openFile(HXVServiceMgr* manager, const QString& path, bool showProgress, bool interactive,
                             QString* refusal)
{
    if (!checkPathLength(path, refusal))
        return false;
    const std::unique_lock lock(manager->openMutex, std::try_to_lock);
    if (!lock || !checkFileIsFree(manager, path, interactive, refusal))
        return false;

    TDROpenFileRequest request;
    request.filePath = QDir::toNativeSeparators(path);
    const QString cloudText = systemOption("CloudFileInfo").toString();
    if (!cloudText.isEmpty()) {
        request.cloudInfo = string2CloudProjBaseInfo(cloudText);
        setSystemOption("CloudFileInfo", "");
    }

    const bool opened = doOpenFile(manager, request, showProgress, interactive, refusal);
    if (opened)
        updateRecentFiles(manager, cloudText.isEmpty() ? request.filePath : cloudText);
    setSystemOption("CloudFileInfo", "");
    return opened;
}

bool TDRServiceMgr::checkPathLength(const QString& path, QString* refusal)
{
    const QString localPath = isVirtualPath(path) ? cloudProjectInfo(path).localFilePath : path;
    if (localPath.size() <= kLongestPath)
        return true;
    const QString why = tr("工程文件路径名称超出最大文件合法长度，请重新确认");
    inform(why);
    if (refusal)
        *refusal = why;
    return false;
}

bool TDRServiceMgr::checkFileIsFree(HXVServiceMgr* manager, const QString& path, bool interactive,
                                    QString* refusal)
{
    const bool missing = !QFileInfo::exists(path);
    QString why;
    if (missing)
        why = tr("文件不存在，请检查");
    else if (!fileExists(path))
        why = tr("不是普通文件，请检查");
    else if (manager->isOpen(path))
        why = tr("已打开该工程！");
    else if (fileIsOpened(path))
        why = tr("该文件正在使用！");

    if (!why.isEmpty() && interactive)
        inform(why);
    else if (refusal)
        *refusal = why;
    if (missing)
        updateRecentFiles(manager, path);
    return why.isEmpty();
}

bool TDRServiceMgr::newFile(HXVServiceMgr* manager)
{
    const std::unique_lock lock(manager->openMutex, std::try_to_lock);
    return lock && doOpenFile(manager, {true, kWizardProjectType}, false, true);
}

bool TDRServiceMgr::doOpenFile(HXVServiceMgr* manager, const TDROpenFileRequest& request, bool showProgress,
                               bool interactive, QString* refusal)
{
    if (!makeRoomForProject(manager))
        return false;

    manager->isOpening = true;
    const auto endOpening = qScopeGuard([manager] {
        manager->isOpening = false;
        manager->openingFile.clear();
    });
    const LifecyclePhase phase(manager->mainForm(), showProgress);

    ProjectFile file = request.isNew ? createNewProjectFile(request.projectType, showProgress)
                                     : loadProjectFile(request.filePath, interactive, showProgress, refusal);
    if (!file)
        return false;
    manager->openingFile = file->filePath();
    phase.progress(55);

    IHXVService* service = createService(manager, request, std::move(file));
    if (!service)
        return false;
    phase.progress(65);
    showService(manager, service);
    phase.progress(95);
    manager->mainForm()->setIdle(false);
    phase.progress(100);

    Broadcast::send<HXVBroadcastEventAfterShow>(service, manager->mainForm()->uiService());
    manager->observers()->notify(HXVNotice::ProjectShown, manager);
    service->commandManager()->runCommand("ZNCMD_DEFAULT");
    service->project()->update();
    return true;
}

TDRServiceMgr::ProjectFile TDRServiceMgr::createNewProjectFile(int projectType, bool showProgress)
{
    const auto wizard = Broadcast::send<HXVBroadcastEventNewProjectWizzard>(g_pMainWindow);
    if (!wizard.accepted)
        return nullptr;
    beginLoading(showProgress, tr("正在初始化工程数据 ..."));
    return TDRProjectFileUtils::newProjectFile(projectType, wizardText(wizard),
                                               addinInfoText(wizard.addinInfo), true, false);
}

QString TDRServiceMgr::wizardText(const HXVBroadcastEventNewProjectWizzard& wizard)
{
    return wizard.text;
}

QString TDRServiceMgr::addinInfoText(const QMap<QString, QString>& entries)
{
    QString text;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        text += entry.key() + '=' + entry.value() + '?';
    return text;
}

TDRServiceMgr::ProjectFile TDRServiceMgr::loadProjectFile(const QString& path, bool interactive,
                                                          bool showProgress, QString* refusal)
{
    const auto wizard = Broadcast::send<HXVBroadcastEventOpenProjectWizzard>(g_pMainWindow, path);
    if (wizard.cancel || wizard.fileName().isEmpty())
        return nullptr;
    beginLoading(showProgress, tr("正在加载工程数据 ..."));

    const bool poolFlag = GetKSTWSetting(KSTWSetting::CalcPool);
    ProjectFile file = TDRProjectFileUtils::openProjectFile(wizard.fileName(), true, false, poolFlag,
                                                            interactive, showProgress, refusal);
    if (file && !Broadcast::send<HXVBroadcastEventCheckPassword>(g_pMainWindow, file.get()).accepted)
        file.reset();
    return file;
}

IHXVService* TDRServiceMgr::createService(HXVServiceMgr* manager, const TDROpenFileRequest& request,
                                          ProjectFile file)
{
    if (Broadcast::send<HXVBroadcastEventBeforeOpen>(file.get()).cancel)
        return nullptr;
    std::unique_ptr<IHXVProject> project = createProject(std::move(file));
    if (project->usesCalcPool())
        HXVProjectFileUtils::InitNewCalcPool(project->database());
    if (!checkElementTypeEnable(manager, project.get()))
        return nullptr;

    auto created = std::make_unique<HXVService>(std::move(project));
    IHXVService* service = created.get();
    service->project()->setCloudInfo(request.cloudInfo);
    manager->appendService(std::move(created));
    manager->observers()->notify(HXVNotice::ServiceAdded, manager, service);
    manager->componentPluginMgr()->registerDisplayBuilders(service->displayManager(), service->project());

    Broadcast::send<HXVBroadcastEventAfterOpen>(service);
    Broadcast::send<HXVBroadcastEventAfterAddService>(service);
    service->commandLog()->clear();
    HXVUbc::setProjectID(service->project()->identifier());
    sendNewOrOpenUsage(service);
    return service;
}

bool TDRServiceMgr::checkElementTypeEnable(HXVServiceMgr* manager, IHXVProject* project)
{
    const auto event = Broadcast::send<HXVBroadcastCheckEntTypeEnable>(project);
    const HXVElementTypeEnableMgr* enableMgr = project->elementTypeEnableMgr();
    manager->componentPluginMgr()->refreshElementTypeEnable(enableMgr);
    if (!event.check)
        return true;

    const auto passes = [&](IHXVProject* checked, const QString& ownMessage) {
        QString message;
        if (HXVElementTypeEnableCheck::hasEntTypeCannotConfig(checked->model(), enableMgr, message))
            return true;
        inform(ownMessage.isEmpty() ? message.arg(checked->name()) : ownMessage);
        return false;
    };
    if (!passes(project, event.getEntTypeEnableMessage()))
        return false;
    for (IHXVService* open : manager->services()) {
        if (!passes(open->project(), {}))
            closeService(manager, open, true, true);
    }
    return true;
}

void TDRServiceMgr::showService(HXVServiceMgr* manager, IHXVService* service)
{
    if (manager->services().size() == 1) {
        manager->componentPluginMgr()->registerPropBuilderAndWriters();
        manager->setCurrentService(service);
        manager->mainForm()->showFirstProjectWindow(service);
    } else {
        manager->mainForm()->addProjectWindow(service);
    }
}

// ---- Closing

bool TDRServiceMgr::closeCurrentService(HXVServiceMgr* manager)
{
    return manager->currentService() && closeService(manager, manager->currentService(), false, false);
}

bool TDRServiceMgr::closeService(HXVServiceMgr* manager, IHXVService* service, bool ask, bool showProgress)
{
    IHXVMainForm* mainForm = manager->mainForm();
    const LifecyclePhase phase(mainForm, showProgress);
    if (showProgress)
        ShowProgress(100, tr("正在关闭工程 ..."));
    phase.progress(5);
    if (ask && !manager->askToSave(service))
        return false;

    phase.progress(65);
    manager->observers()->notify(HXVNotice::ClosingBegan, manager);
    service->project()->beforeClose();
    if (!Broadcast::send<HXVBroadcastEventConfirmClose>(service).confirmed)
        return false;

    service->commandManager()->interruptCommand(IHXVCommandManager::Silently);
    service->keyPointManager()->clear();
    phase.progress(70);
    Broadcast::send<HXVBroadcastEventBeforeClose>(service);
    removeWindow(manager, service);

    phase.progress(85);
    processEventsWithoutInput();
    removeService(manager, service);
    mainForm->refresh();
    if (manager->services().empty())
        mainForm->setIdle(true);
    phase.progress(100);
    manager->observers()->notify(HXVNotice::ClosingEnded, manager);
    return true;
}

void TDRServiceMgr::removeWindow(HXVServiceMgr* manager, IHXVService* service)
{
    if (manager->services().size() < 2)
        return manager->mainForm()->removeLastProjectWindow();
    setSystemOption("IsGoDefaultDraw", false);
    manager->mainForm()->removeProjectWindow(service);
    setSystemOption("IsGoDefaultDraw", true);
}

void TDRServiceMgr::removeService(HXVServiceMgr* manager, IHXVService* service)
{
    sendCloseUsage(service);
    manager->observers()->notify(HXVNotice::ServiceAboutToBeRemoved, manager, service);
    std::unique_ptr<IHXVService> removed = manager->takeService(service);
    if (manager->currentService() == service)
        manager->setCurrentService(nullptr);
    removed.reset();
    manager->observers()->notify(HXVNotice::ServiceRemoved, manager);
    Broadcast::send<HXVBroadcastEventAfterClose>();
}

// ---- Saving

bool TDRServiceMgr::saveCurrentService(HXVServiceMgr* manager)
{
    IHXVService* service = manager->currentService();
    return service && fileExists(service->project()->filePath()) && saveService(manager, service, {}, false);
}

bool TDRServiceMgr::saveService(HXVServiceMgr* manager, IHXVService* service, const QString& path,
                                bool interactive)
{
    IHXVProject* project = service->project();
    if (!Broadcast::send<HXVBroadcastEventNeedSave>(service, path).needSave && interactive)
        return false;
    if (!checkSaveTarget(project, path, interactive))
        return false;

    service->commandManager()->interruptCommand(IHXVCommandManager::AsIfEscape);
    manager->mainForm()->beforeSave(service);
    project->update();

    const HXVCloudProjBaseInfo cloudInfo =
        isVirtualPath(path) ? cloudProjectInfo(path) : HXVCloudProjBaseInfo();
    const QString savePath = path.isEmpty()        ? project->filePath()
                             : isVirtualPath(path) ? cloudInfo.localFilePath
                                                   : path;
    const QString folder = QFileInfo(savePath).absolutePath();
    if (!HXVSystemUtils::isDirWriteable(folder)) {
        if (interactive)
            inform(folder + tr(" 没有写权限！"));
        return false;
    }
    const HXVCloudProjBaseInfo formerCloudInfo = project->cloudInfo();
    if (!path.isEmpty())
        project->setCloudInfo(cloudInfo);

    Broadcast::send<HXVBroadcastEventBeforeSave>(savePath, project);
    const auto done = [manager, service, savePath] { afterSaveService(manager, service, savePath); };
    const HXVResult saved = project->save(savePath, systemOption("AsyncSave").toBool(), done, {});
    if (saved)
        return true;

    project->setCloudInfo(formerCloudInfo);
    if (interactive)
        TDRProjectUtils::reportWriteFailure(saved);
    else
        qWarning().noquote() << printable(saved.reason());
    return false;
}

bool TDRServiceMgr::checkSaveTarget(const IHXVProject* project, const QString& path, bool interactive)
{
    const bool toCloud = path.isEmpty() ? project->isCloudProject() : isVirtualPath(path);
    if (toCloud && !HXVAccountMgr::getLoginIntf() && !project->cloudInfo().canSaveOffline) {
        if (interactive)
            inform(tr("当前工程未能成功保存至云端，请另存至本地"));
        return false;
    }
    const bool toLocalDisk = !path.isEmpty() && !isVirtualPath(path) && !path.startsWith("\\\\");
    return !toLocalDisk
           || checkDiskSpace(QFileInfo(path).absolutePath(),
                             QFileInfo(project->database()->FileName()).size());
}

bool TDRServiceMgr::checkDiskSpace(const QString& folder, qint64 size)
{
    const QStorageInfo volume(folder);
    QString problem;
    if (!QFileInfo(folder).isDir())
        problem = QCoreApplication::translate("HXVDirPathBar", "无效的路径");
    else if (!volume.isValid() || volume.bytesFree() < 0)
        problem = qt_error_string(errno);
    else if (volume.bytesFree() < size / kCompressionRatio)
        problem = volume.rootPath() + tr(" 空间不足，无法保存工程！");
    else
        return true;
    HXVMessageBox::warning(g_pMainWindow, tr("提示"), problem);
    return false;
}

void TDRServiceMgr::afterSaveService(HXVServiceMgr* manager, IHXVService* service, const QString& path)
{
    IHXVProject* project = service->project();
    sendSaveUsage(service);
    Broadcast::send<HXVBroadcastEventAfterSave>(path, project);
    saveBackupFile(path, systemOption("BackupFilePath").toString(), systemOption("BackupFileDays").toInt());

    if (project->isQuietSave()) {
        project->afterSave();
    } else if (!project->isCloudProject() && !path.endsWith(".tmp")) {
        const QFileInfo saved(path);
        updateRecentFiles(manager, saved.absoluteFilePath());
        manager->mainForm()->refresh();
        HXVSystemOptionsMgr::setCurProjectPath(saved.absolutePath());
    }
}

HXVCloudProjBaseInfo TDRServiceMgr::cloudProjectInfo(const QString& path)
{
    const HXVLoginOptions* login = HXVAccountMgr::getLoginIntf();
    const QString folder =
        systemOption("CloudFileCachePath").toString() + '/' + (login ? login->accountId : QString());
    HXVCloudProjBaseInfo info = url2CloudProjBaseInfo(path);
    info.localFilePath = folder + '/' + cloudProjBaseInfo2LocalStorageName(info);
    forceDirectories(folder);
    return info;
}

// ---- Recent files and usage

void TDRServiceMgr::updateRecentFiles(HXVServiceMgr* manager, const QString& path)
{
    if (Broadcast::send<HXVBroadcastEventUpdateRecentFileList>(path).handled)
        return;
    if (!path.isEmpty())
        HXVSystemOptionsMgr::setRecentFile(path);
    manager->mainForm()->setRecentFiles(HXVSystemOptionsMgr::recentFiles());
}

void TDRServiceMgr::sendNewOrOpenUsage(const IHXVService* service)
{
    if (service->project()->isNew())
        HXVUbc::newProject(usageOf(service));
    else
        HXVUbc::openProject(usageOf(service));
}

void TDRServiceMgr::sendSaveUsage(const IHXVService* service)
{
    SOperation usage = usageWithSizes(service);
    for (const IHXVFloor* floor : service->model()->floors())
        usage.elementCount += service->model()->elementManager()->query(floor->id(), kAnyElementType).size();
    HXVUbc::saveProject(usage);
}

void TDRServiceMgr::sendCloseUsage(const IHXVService* service)
{
    HXVUbc::closeProject(usageWithSizes(service));
}
