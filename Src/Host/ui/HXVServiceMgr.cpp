#include "Host/model/ElementKinds.h"
#include "Host/store/Files.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"
#include "host/HXVWidgets.h"

#include <QDir>
#include <QFileInfo>

bool HXVServiceMgr::closeAll()
{
    while (m_current) {
        if (!closeOne())
            return false;
    }
    return true;
}

bool HXVServiceMgr::save(IHXVService* service)
{
    if (service->project()->isNew())
        return saveAs(service);
    return !service->project()->isModified() || saveProject(service, {});
}

bool HXVServiceMgr::saveAs(IHXVService* service)
{
    const QString proposal = QDir(projectFolder(service)).filePath(service->project()->name() + ".TDR4");
    const QString path =
        HXVFileDialog::getSaveFileName(g_pMainWindow, "另存为", proposal, "翻样工程 (*.TDR4)", "TDR4");
    return !path.isEmpty() && saveProject(service, path);
}

QString HXVServiceMgr::projectFolder(const IHXVService* service)
{
    if (const IHXVProject* project = service ? service->project() : nullptr; project && !project->isNew())
        return QFileInfo(project->filePath()).absolutePath();
    return HXVSystemOptionsMgr::curProjectPath();
}

bool HXVServiceMgr::askToSave(IHXVService* service)
{
    if (!service->project()->isModified())
        return true;
    const auto answer = HXVMessageBox::question(
        g_pMainWindow, "提示", QStringLiteral("是否保存对“%1”的修改？").arg(service->project()->name()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save(service));
}

bool HXVServiceMgr::isOpen(const QString& path) const
{
    return std::any_of(m_services.begin(), m_services.end(), [&](const auto& service) {
        return !service->project()->isNew()
               && host::resolvedPath(service->project()->filePath()) == host::resolvedPath(path);
    });
}

std::vector<IHXVService*> HXVServiceMgr::services() const
{
    std::vector<IHXVService*> services;
    for (const auto& service : m_services)
        services.push_back(service.get());
    return services;
}

std::unique_ptr<IHXVService> HXVServiceMgr::takeService(IHXVService* service)
{
    const auto found = std::find_if(m_services.begin(), m_services.end(),
                                    [service](const auto& open) { return open.get() == service; });
    if (found == m_services.end())
        return nullptr;
    std::unique_ptr<IHXVService> taken = std::move(*found);
    m_services.erase(found);
    return taken;
}

void HXVServiceMgr::setCurrentService(IHXVService* service)
{
    m_current = service;
    HXVCmdLogTool::getInstance()->setCmdLog(service ? service->commandLog() : nullptr);
}

bool HXVElementTypeEnableCheck::hasEntTypeCannotConfig(IHXVModel* model,
                                                       const HXVElementTypeEnableMgr* enableMgr,
                                                       QString& message)
{
    for (const int elementType : enableMgr->disabledTypes) {
        if (!model->elementManager()->query(kAnyFloor, elementType).isEmpty()) {
            message = "工程“%1”含有未授权的构件类型：" + host::elementKind(elementType).name;
            return false;
        }
    }
    return true;
}
