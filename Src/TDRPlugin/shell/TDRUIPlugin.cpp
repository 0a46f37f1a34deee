/*
 * Attaches the product to the service of one project and switches the model view as the
 * calculation page comes and goes. The page flag and the backed-up display mode are static, so the
 * enter and leave steps need no plug-in object and work on the main form's current service. The
 * facade calls these steps when the ribbon tab changes; a change of the current element type runs
 * the one that fits the flag again.
 */
#include "TDRUIPlugin.h"

#include "TDRBusinessFrameExtension.h"
#include "TDRUIPluginRegister.h"
#include "common/HostUtils.h"
#include "host/HXVControls.h"
#include "host/HXVWidgets.h"
#include "host/TDRBarArrangeDiagram.h"
#include "host/TDRCore.h"
#include "host/TDRModel.h"
#include "host/ViewManager.h"

bool TDRUIPlugin::m_bIsCalculatePage = false;
int TDRUIPlugin::m_backupDisplayMode = kNoDisplayMode;

namespace {

IHXVService* currentService()
{
    return g_pHXVMainForm ? g_pHXVMainForm->currentService() : nullptr;
}

/// False when the view shows that mode already.
bool switchDisplayMode(HXVModelViewer* view, int mode)
{
    if (view->displayMode() == mode)
        return false;
    view->setDisplayMode(mode);
    view->viewer()->Scene()->SetDirty();
    return true;
}

bool needCloseShownWindowOnTabLeave()
{
    if (isColumnWindowShown())
        return true;
    // The diagram manager knows whether what it shows goes with the page.
    const HXVModellessMgr* windows = HXVModellessMgr::getInstance();
    if (windows->getCurShowWidgetClassName() != TDRBarArrangeDiagramManagerFrm::staticMetaObject.className())
        return false;
    // The cast relies on the class name compared above. The widget itself can still be null.
    const auto* manager = static_cast<const TDRBarArrangeDiagramManagerFrm*>(windows->getCurShowWidget());
    return manager && manager->isTabChangedNeedClosed() != 0;
}

void applyGraphicsOptions()
{
    const TDRViewOption* options = TDRViewOption::singleInstance();
    if (options->isUseVBO()) {
        vtx::CResourceContext::GetInstance()->gpuMemoryBudget = options->GPUMemory();
        vtx::CHardwareBufferManager::GetInstance()->useHardwareBuffers = true;
    }
}

} // namespace

std::set<std::string> columnWindowClassNames()
{
    // These are compared as text with the class name of the window shown, so renaming one of the
    // classes needs the same change here.
    return {"TDRColumnPileStateClassifyQueryWidget", "TDRColumnClassifyCalculateFrm",
            "TDRColumnDiamChangeClassifyQueryFrm", "TDRColumnHoopBarCalcFrm"};
}

bool isColumnWindowShown()
{
    return columnWindowClassNames().count(
               HXVModellessMgr::getInstance()->getCurShowWidgetClassName().toStdString())
           > 0;
}

TDRUIPlugin::TDRUIPlugin(IWNZUIService* uiService)
    : HXVUIPlugin(uiService)
    , m_pService(dynamic_cast<IHXVService*>(uiService->service()))
{
    // A service of another kind leaves the register null too, which is why later methods test it.
    if (!m_pService)
        return;
    m_pService->state()->observers()->attach(this);
    m_pRegister = std::make_unique<TDRUIPluginRegister>(m_pService);
}

TDRUIPlugin::~TDRUIPlugin()
{
    // The unique_ptr gives up ownership here, so it does not delete the register a second time.
    unRegisterTDRUIPluginRegister(m_pRegister.release());
    if (m_pService)
        m_pService->state()->observers()->detach(this);
    // The statics outlive this object; without the reset the next project would start with this
    // one's mode and page flag.
    m_backupDisplayMode = kNoDisplayMode;
    m_bIsCalculatePage = false;
}

void TDRUIPlugin::registerExtensions()
{
    if (m_pRegister)
        m_pRegister->upgraderExtraData();
    applyGraphicsOptions();
    registerExtension("ProjectFrame", std::make_unique<TDRBusinessFrameExtension>(uiService()));
    if (m_pRegister) {
        // Listeners are registered last, when the extra data have been upgraded and everything
        // else is in place.
        m_pRegister->registerAllButListeners();
        m_pRegister->registerListeners();
    }
}

void TDRUIPlugin::onBeforeSave(HXVBroadcastEventBeforeSave*)
{
    if (TDRProject* project = GetTDRProjectExtra(m_pService))
        project->onBeforeSave();
}

void TDRUIPlugin::onBeforeClose(HXVBroadcastEventBeforeClose*)
{
    TDRMorePopFormMgr::getInstance()->onBeforeClose();
    HXVModellessMgr::getInstance()->onBeforeClose();
    g_pUIService->frameManager()->removeDockFrame("TDR_BarsDockFrame");
    if (m_pRegister)
        m_pRegister->unRegisterExtraData();
}

void TDRUIPlugin::onNotify(int code, void*, void*)
{
    if (code != HXVNotice::CurrentElementTypeChanged)
        return;
    if (m_bIsCalculatePage)
        enterCalculateTab();
    else
        leaveCalculateTab();
}

void TDRUIPlugin::enterCalculateTab()
{
    // Set before the view is looked up. If there is none yet, the next change of element type
    // still finds the page current and tries again.
    m_bIsCalculatePage = true;
    const IHXVService* service = currentService();
    HXVModelViewer* view = service ? g_pHXVMainForm->modelViewer() : nullptr;
    if (!view)
        return;

    const int elementType = service->state()->currentElementType();
    if (elementType == TElementType::Column || elementType == TElementType::OtherColumn) {
        const int shown = view->displayMode();
        // The mode is backed up only when the view really changes. On a second call for columns
        // the view is a wireframe already, and the backup keeps the earlier mode instead of being
        // overwritten with Wireframe.
        if (switchDisplayMode(view, HXVDisplayMode::Wireframe))
            m_backupDisplayMode = shown;
    } else if (m_backupDisplayMode != kNoDisplayMode) {
        switchDisplayMode(view, m_backupDisplayMode);
    }
}

void TDRUIPlugin::leaveCalculateTab()
{
    m_bIsCalculatePage = false;
    const IHXVService* service = currentService();
    if (m_backupDisplayMode == kNoDisplayMode || !service)
        return;

    service->commandManager()->interruptCommand(IHXVCommandManager::AsIfEscape);
    processEventsWithoutInput();
    // Fetched only after the pending events have run, since their handlers could change what the
    // main form returns.
    HXVModelViewer* view = g_pHXVMainForm->modelViewer();
    // The order of the tests matters: the tool window is considered only if the display mode has
    // just changed.
    if (view && switchDisplayMode(view, m_backupDisplayMode) && needCloseShownWindowOnTabLeave())
        HXVModellessMgr::getInstance()->onBeforeClose();
}
