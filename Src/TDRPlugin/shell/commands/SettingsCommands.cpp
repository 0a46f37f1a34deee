#include "TDRCommands.h"
#include "ToolWindowLaunch.h"
#include "common/HostUtils.h"
#include "host/TDR4Socket.h"
#include "host/TDRBusinessOperWidgets.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace {

// 1 while the command runs, which pumps events, so that a second run meanwhile is refused.
quint32 s_jointSettingRuns = 0;
quint32 s_modulusSettingRuns = 0;

constexpr QSize kSettingsSize(1200, 600);

/// In the BIM host's look, a settings window opens beside the shown tool window.
void makeWayForSettingsWindow(IHXVService* service)
{
    if (!systemOption("TdrWithNVAStyle").toBool())
        closeShownToolWindow();
    service->commandManager()->endRunningCommand();
}

/// Under the BIM host, outside the product's own design environment.
void tellBimHostOfSettingsWindow(const QWidget* window)
{
    if (!systemOption("IsInTDRDesignEvn").toBool() && runType() == RunType::UnderBimHost)
        TDRNVAMessageUtil::sendDialogShowed(window, true);
}

template <class Window>
bool launchSettingsTable(IHXVService* service, quint32& runs)
{
    makeWayForSettingsWindow(service);
    if (runs != 0)
        return false;
    const QScopedValueRollback running(runs, 1u);
    auto* window = new Window(service, g_pMainWindow);
    showModeless(window);
    window->resize(kSettingsSize);
    moveWidgetCenter(window, g_pMainWindow);
    tellBimHostOfSettingsWindow(window);
    QCoreApplication::processEvents();
    return true;
}

} // namespace

bool TDRCMD_EDIT_BENDADJUST(IWNZUIService*, IHXVService* service, WNZAction*)
{
    makeWayForSettingsWindow(service);
    auto* window =
        showToolWindow(new TDRBendAdjustSettingWidget(service, g_pMainWindow), moveWidgetToScreenCenter);
    tellBimHostOfSettingsWindow(window);
    return true;
}

bool TDRCMD_EDIT_JOINTSETTING(IWNZUIService*, IHXVService* service, WNZAction*)
{
    return launchSettingsTable<TDRJointSettingMainFrm>(service, s_jointSettingRuns);
}

bool TDRCMD_EDIT_MODULUSSETTING(IWNZUIService*, IHXVService* service, WNZAction*)
{
    return launchSettingsTable<TDRModulusSettingWidget>(service, s_modulusSettingRuns);
}
