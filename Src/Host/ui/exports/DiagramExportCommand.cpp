/*
 * Waits for the arrange diagram export to become the running command, then ends it and shows the
 * export window for the element type that the command's mode carries. The watcher's notice only
 * schedules this, and a zero-delay timer does it once the notice has been delivered.
 */
#include "DiagramExportCommand.h"

#include "Host/model/CommandManager.h"
#include "host/HXVWidgets.h"
#include "host/TDRBusinessOperExports.h"

#include <QTimer>

namespace host {

DiagramExportCommand::DiagramExportCommand(IHXVService* service)
    : m_service(service)
    , m_watcher(service, [this](int code) { onServiceChanged(code); })
{
}

void DiagramExportCommand::onServiceChanged(int code)
{
    const CommandManager::Command& running = CommandManager::of(m_service).running();
    if (code != HXVNotice::RunningCommandChanged || running.name != kExportArrangeDiagramCommand)
        return;
    // Not while the command manager is still telling its observers of the start.
    QTimer::singleShot(0, this, [this, elementType = running.mode] {
        // Another command may have taken over before the timer fires, so the name is checked
        // again.
        if (m_service->commandManager()->runningCommandName() == kExportArrangeDiagramCommand)
            openWindow(elementType);
    });
}

void DiagramExportCommand::openWindow(int elementType)
{
    // The element type was copied into the timer's lambda, so ending the command does not lose it.
    m_service->commandManager()->endRunningCommand();
    HXVModellessMgr::getInstance()->onBeforeClose();
    auto* window = new TDRExportArrangeDiagramTypeSelectDlg(m_service, nullptr, g_pMainWindow, elementType);
    window->setAttribute(Qt::WA_DeleteOnClose);
    HXVModellessMgr::getInstance()->show(window);
    window->restoreGeometryState();
    moveWidgetCenter(window, g_pMainWindow);
}

} // namespace host
