/*
 * Thin wrappers through which plug-in code reaches the host's singletons and globals, keeping no
 * state of their own. The option helpers go through systemOption, so silent mode and run type are
 * read afresh on each call. The functions that touch panels, docks and floating widgets look their
 * targets up each time and skip those that are absent.
 */
#include "HostUtils.h"

#include "host/Common.h"
#include "host/HXVBroadcast.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"
#include "host/HXVWidgets.h"
#include "host/RBQBarViewer.h"
#include "host/ViewManager.h"
#include "host/WNZCommon.h"

#include <QCoreApplication>

QVariant systemOption(const QString& key)
{
    return HXVSystemOptions::getInstance()->getSysOption(key);
}

void setSystemOption(const QString& key, const QVariant& value)
{
    HXVSystemOptions::getInstance()->setSysOption(key, value);
}

bool isSilentForAll()
{
    return systemOption("SilentForAll").toBool();
}

bool refusedInSilentMode(const QString& text)
{
    return hxv::refusedInSilentMode(text);
}

RunType runType()
{
    // The cast checks no range: text that is not a number converts to 0, Standalone, while 2 would
    // pass through as a value without a name.
    return RunType(systemOption("TDR4RunType").toInt());
}

void processEventsWithoutInput()
{
    // Excluded events are not lost; Qt delivers them at the next pass that allows them.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

void setHostEditPanelsEnabled(IHXVService* service, bool enabled)
{
    if (!service)
        return;
    QWidget* const panels[] = {
        static_cast<QWidget*>(service->getExtraData("PropEditorViewer")),
        g_pMainWindow ? g_pMainWindow->findChild<HXVElementListFrame*>("DockElementList") : nullptr,
        static_cast<QWidget*>(service->getExtraData("SectionEditBtn")),
    };
    for (QWidget* panel : panels) {
        if (panel)
            panel->setEnabled(enabled);
    }
}

void updateBarsDock()
{
    QDockWidget* dock = g_pUIService->frameManager()->findDockFrame(TDRBarsFrame::kName);
    // The cast gives null both for a missing dock and for one of another class.
    if (auto* bars = qobject_cast<TDRBarsFrame*>(dock))
        bars->updateBars();
}

void setModelFloatWidgetsVisible(bool visible)
{
    const HXVViewerManager* viewers = g_pHXVMainForm ? g_pHXVMainForm->viewerManager() : nullptr;
    const HXVModelViewer* viewer = viewers ? viewers->activeModelViewer() : nullptr;
    if (!viewer)
        return;
    // Direct children are enough, since Qt hides and shows deeper widgets along with their parent.
    for (QWidget* child : viewer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() != visible)
            child->setVisible(visible);
    }
}

bool makeRoomForProject(HXVServiceMgr* manager)
{
    // The event that comes back from the broadcast carries the mode; a mode without a case closes
    // nothing and lets the opening go on.
    switch (HXVBroadcastService::send<HXVBroadcastEventMDIOpenFile>(manager).openMode) {
    case HXVBroadcastEventMDIOpenFile::CloseCurrent:
        return manager->closeOne();
    case HXVBroadcastEventMDIOpenFile::CloseAll:
        return manager->closeAll();
    default:
        return true;
    }
}
