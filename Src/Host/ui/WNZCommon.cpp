/*
 * Implements the shared base of the user interface: actions that run a command found by name,
 * look-up and creation of plug-in objects, and a few helpers for folders. Triggering an action
 * calls doExecute, which looks the command up anew and hands it the UI service, the model service
 * and the action.
 */
#include "host/WNZCommon.h"

#include "host/HXVCore.h"
#include "host/HXVService.h"
#include "host/TDRCore.h"

#include <QDir>

IHXVUIService* g_pUIService = nullptr;

WNZAction::WNZAction(const QString& id, IWNZUIService* uiService)
    : m_uiService(uiService)
{
    setObjectName(id);
    connect(this, &QAction::triggered, this, &WNZAction::doExecute);
}

bool WNZAction::hasCommand() const
{
    return bool(HXVCustomFunctionImp::getInstance()->customFunction(m_commandName));
}

void WNZAction::doExecute()
{
    // Nothing happens if no command has the name. The cast gives null when the service is not an
    // IHXVService, so a command must be ready for that.
    if (const auto command = HXVCustomFunctionImp::getInstance()->customFunction(m_commandName))
        command(m_uiService, dynamic_cast<IHXVService*>(m_uiService->service()), this);
}

void TDRAction::doExecute()
{
    TDRDataController::instance()->collectUserData(id(), {});
    HXVAction::doExecute();
}

IWNZFrameExtension* HXVUIPlugin::extension(const QString& key) const
{
    const auto found = m_extensions.find(key);
    return found == m_extensions.end() ? nullptr : found->second.get();
}

HXVUIPlugin* HXVUIPluginFacade::createPlugin(IWNZUIService* uiService)
{
    m_pPlugin = createPluginObject(uiService);
    if (m_pPlugin) {
        m_pPlugin->name = name();
        m_pPlugin->version = version();
    }
    return plugin();
}

QString exePath()
{
    // The parent of the folder with the template and the system databases.
    return QDir::cleanPath(HXVAppInfo::gAppInfo()->appDataPath() + "..");
}

bool directoryExists(const QString& folder)
{
    return QFileInfo(folder).isDir();
}

bool deleteTree(const QString& folder)
{
    // A link is removed as a link, so the folder it points to keeps its contents.
    if (QFileInfo(folder).isSymLink())
        return QFile::remove(folder);
    return QDir(folder).removeRecursively();
}

bool createDir(const QString& folder)
{
    return forceDirectories(folder);
}
