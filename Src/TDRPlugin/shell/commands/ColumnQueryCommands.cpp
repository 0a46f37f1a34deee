/*
 * Opens the column queries. They share launchQuery(), which creates the window, disables the
 * host's edit panels and only then starts the pick.
 */
#include "TDRCommands.h"
#include "ToolWindowLaunch.h"
#include "common/HostUtils.h"
#include "query/columns/TDRColumnConnectStateQueryFrm.h"
#include "query/columns/TDRColumnDiamChangeClassifyQueryFrm.h"
#include "query/columns/TDRColumnPileStateClassifyQueryWidget.h"

#include <QCoreApplication>

namespace {

/// A query starts with its pick.
template <class Window, class... Arguments>
void launchQuery(IHXVService* service, Arguments... arguments)
{
    // The extra arguments go between the service and the parent: the connection query is built
    // from (service, uiService, g_pMainWindow), the other two from (service, g_pMainWindow).
    Window* window = launchToolWindow<Window>(service, arguments..., g_pMainWindow);
    setHostEditPanelsEnabled(service, false);
    window->onPickUpExecute();
}

} // namespace

bool TDRCMD_EDIT_CONNECTEDTYPEQUERY(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    launchQuery<TDRColumnConnectStateQueryFrm>(service, uiService);
    QCoreApplication::processEvents();
    return true;
}

bool TDRCMD_EDIT_DIAMCHANGETYPEQUERY(IWNZUIService*, IHXVService* service, WNZAction*)
{
    launchQuery<TDRColumnDiamChangeClassifyQueryFrm>(service);
    return true;
}

bool TDRCMD_EDIT_PILECLASSIFYQUERY(IWNZUIService*, IHXVService* service, WNZAction*)
{
    launchQuery<TDRColumnPileStateClassifyQueryWidget>(service);
    QCoreApplication::processEvents();
    return true;
}
