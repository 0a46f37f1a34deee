/*
 * Makes way for the bar arrangement diagram, shows and runs it, and tells the BIM host when
 * running under one.
 */
#include "TDRCommands.h"
#include "ToolWindowLaunch.h"
#include "common/HostUtils.h"
#include "host/TDR4Socket.h"
#include "host/TDRBarArrangeDiagram.h"

#include <QCoreApplication>

bool TDRCMD_EDIT_PBTVIEW(IWNZUIService*, IHXVService* service, WNZAction*)
{
    HXVModellessMgr::getInstance()->onBeforeClose();
    service->commandManager()->endRunningCommand();
    // A QPointer turns null when the window is destroyed, which the test after processEvents()
    // relies on.
    const QPointer<TDRBarArrangeDiagramManagerFrm> window =
        showToolWindow(new TDRBarArrangeDiagramManagerFrm(service, g_pMainWindow));
    window->Execute();
    QCoreApplication::processEvents();
    // A command that ran meanwhile may have closed it.
    if (window && runType() == RunType::UnderBimHost)
        TDRNVAMessageUtil::sendDialogShowed(window, false);
    return true;
}
