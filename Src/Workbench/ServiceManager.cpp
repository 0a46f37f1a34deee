/*
 * Runs the project flows of TDRServiceMgr with this object as the manager. Creating and opening go
 * through explainingFailure, which adds a warning only when a flow fails silently and leaves no
 * current project.
 */
#include "ServiceManager.h"

#include "Host/store/ProjectFile.h"
#include "common/HostUtils.h"
#include "host/HXVControls.h"
#include "project/files/TDRServiceMgr.h"

namespace {

constexpr char kRefusalReason[] = "TDR4HalvrcLastErrorMsg";

} // namespace

bool ServiceManager::newProject()
{
    return explainingFailure("无法新建工程", [this] { return TDRServiceMgr::newFile(this); });
}

bool ServiceManager::openProject(const QString& path)
{
    return explainingFailure(QStringLiteral("无法打开工程：%1").arg(path),
                             [&] { return TDRServiceMgr::openFile(this, path, true, true); });
}

bool ServiceManager::saveProject(IHXVService* service, const QString& path)
{
    return TDRServiceMgr::saveService(this, service, path, true);
}

bool ServiceManager::closeOne()
{
    // Having nothing to close counts as success.
    return !currentService() || TDRServiceMgr::closeService(this, currentService(), true, true);
}

void ServiceManager::leaveAll()
{
    // This pass comes before the closing loop because it needs the services still open. New
    // projects are left out, even if modified.
    for (IHXVService* service : services()) {
        const IHXVProject* project = service->project();
        if (project->isModified() && !project->isNew())
            static_cast<host::ProjectFile*>(project->projectFile())->keepForRecovery();
    }
    // The condition does the closing, until a call returns false.
    while (TDRServiceMgr::closeCurrentService(this)) {
    }
}

/// Some refusals of the flows are mute. The user, left without a project, is then told here.
bool ServiceManager::explainingFailure(const QString& text, const std::function<bool()>& open)
{
    // If the count is 3 before and 4 after, the flow has already told the user, and no second
    // warning follows.
    const int notices = HXVMessageBox::noticeCount();
    // Clearing the reason keeps one from an earlier failure out of this message.
    setSystemOption(kRefusalReason, {});
    if (open())
        return true;
    // Trimming drops the trailing line break when no reason was given.
    if (!currentService() && HXVMessageBox::noticeCount() == notices)
        HXVMessageBox::warning(g_pMainWindow, "提示",
                               (text + '\n' + systemOption(kRefusalReason).toString()).trimmed());
    return false;
}
