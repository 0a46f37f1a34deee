/*
 * Installs the product's extensions in the host for one project and takes them out again. The side
 * databases are upgraded before registration, so TDRProject is built only after its files have
 * been changed. The functions, the project and the listeners go to the host as plain pointers
 * while this class owns them, so each must be unregistered before it is released. The two free
 * functions at the end run these steps in order for a caller that wants no listeners.
 */
#include "TDRUIPluginRegister.h"

#include "ColumnDisplayBuilders.h"
#include "common/HostUtils.h"
#include "host/CVKDomainModel.h"
#include "host/HXVControls.h"
#include "host/HXVWidgets.h"
#include "host/TDRColumnListeners.h"
#include "host/TDRCore.h"
#include "host/TDRListeners.h"
#include "host/TDRModel.h"
#include "properties/TDRExprFunctions.h"
#include "properties/TDRPropInfoBuilders.h"
#include "properties/TDRPropInfoWriters.h"

#include <QCoreApplication>

namespace {

// Registration and removal of the project both use this key, so the two stay matched.
constexpr char kExtraDataKey[] = "TDRProject";

/// Whether the database was there and has been changed.
template <class Upgrader>
bool upgradeSideDatabase(const IHXVProject* project, const QString& fileName)
{
    // The two parts are joined as they stand, so any separator has to come from workFolder().
    const QString path = project->projectFile()->workFolder() + fileName;
    // A missing database counts as unchanged, so a project with neither file is not marked
    // modified or saved.
    if (!fileExists(path))
        return false;
    Upgrader upgrader(path, getKSTWLogFile(path), project->database());
    upgrader.upgrade();
    return upgrader.isHasUpdate();
}

// Sets the database in the calc state found on entry and again with the state switched on, asking
// getBarPics() afresh each time. The state is off on return, whatever it was before. Null takes
// the database away again.
void setBarPictureDatabase(vtx::CDatabase* database)
{
    TDRBarPics::getBarPics()->setDB(database);
    TDRBarPics::setCalcState(true);
    TDRBarPics::getBarPics()->setDB(database);
    TDRBarPics::setCalcState(false);
}

} // namespace

TDRUIPluginRegister::TDRUIPluginRegister(IHXVService* service)
    : m_pService(service)
{
}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them. It unregisters nothing, so the unregister methods have to run first.
TDRUIPluginRegister::~TDRUIPluginRegister() = default;

void TDRUIPluginRegister::upgraderExtraData()
{
    IHXVProject* project = m_pService->project();
    // Both upgrades run before the results are tested. Joined in one || expression, a change in
    // the first database would skip the upgrade of the second.
    const bool barsUpdated = upgradeSideDatabase<TDRBarInfoUpgrader>(project, "TDRBarInfoData.ZVS");
    const bool settingsUpdated = upgradeSideDatabase<TDRProjectUpgrader>(project, "TDRProjectData.ZVS");
    if (!barsUpdated && !settingsUpdated)
        return;

    // Set before the silent check, so in silent mode the project is left modified but unsaved.
    project->setModified(true);
    if (isSilentForAll())
        return;
    // The save writes the package too.
    if (const HXVResult saved = HXVProjectUtils::save(project); !saved)
        HXVMessageBox::warning(g_pMainWindow, QCoreApplication::translate("TDRServiceMgr", "提示"),
                               saved.reason());
}

void TDRUIPluginRegister::registerAllButListeners()
{
    registerFunctions();
    registerExtraData();
    registerDisplayMode();
    registerPropWriters();
    registerPropBuilders();
    registerCheckRules();
}

void TDRUIPluginRegister::registerFunctions()
{
    // The engine gets the plain pointer and m_functions keeps the ownership. When the vector grows
    // only the unique_ptrs move, so the registered addresses stay valid until
    // unRegisterFunction().
    const auto add = [this](std::unique_ptr<CXQRCustomFunction> function) {
        xqrEngine()->functionCenter()->Register(function.get());
        m_functions.push_back(std::move(function));
    };
    add(std::make_unique<TDRBeamPureHangingPosVisibleFunction>());
    add(std::make_unique<TDRNegReinforcementBarLabelConstraintExprFunction>());
}

void TDRUIPluginRegister::registerExtraData()
{
    IHXVModel* model = m_pService->model();
    // Assigning here destroys any former project, so unRegisterExtraData() has to come before a
    // second call.
    m_pProject = std::make_unique<TDRProject>(m_pService);
    // The cast fixes which base of the object the key stands for, as the same object also goes to
    // the listener manager below.
    m_pService->registerExtraData(kExtraDataKey, static_cast<ITDRProject*>(m_pProject.get()));
    model->listenerManager()->addListener(m_pProject.get(), HXVListenTo::Everything);

    // The databases and their logs are named to the project file without a test that they exist.
    for (const char* name :
         {"TDRProjectData.ZVS", "TDRProjectData.ZVS.log", "TDRBarInfoData.ZVS", "TDRBarInfoData.ZVS.log"})
        m_pService->project()->projectFile()->addFile(name);

    setBarPictureDatabase(HXVKSTWManager::getKSTW("BarInfo.ZVS"));
    TDRColumnStraightBarManager::instance()->resetService(m_pService);
    CVKAutomaticInfoOutPuter::RegisterTDRSaveDataInstance(std::make_unique<TDRSaveDataForAutomaticTest>());
    model->addLinkage(std::make_unique<TDRParentChildLinkage>(model, m_pService));
    TDRDataController::instance()->setService(m_pService);
}

void TDRUIPluginRegister::registerDisplayMode()
{
    HXVDrawObjHitConfig::registerDrawObjType(8, 20, "ColumnStraightBar", true);
    for (const int elementType : {TElementType::Column, TElementType::OtherColumn})
        m_pService->displayManager()->registerBuilder(
            elementType, createColumnDisplayBuilder(m_pService->project(), elementType));
}

void TDRUIPluginRegister::registerPropWriters()
{
    const auto add = HXVPropInfoManager::registerPropInfoWriter;
    add(std::make_unique<CVKVariSecPropInfoWriter>(QSet<int>{TElementType::Column, 1002}));
    add(std::make_unique<TDRColumnPropInfoWriter>());
    add(std::make_unique<TDRBeamDirectionPropInfoWriter>());
    add(std::make_unique<TDRSlabPropInfoWriter>());
    add(std::make_unique<TDRSegListEdoNumberPropInfoWriter>());
    add(std::make_unique<TDRNegReinforcementNumberPropInfoWriter>());
}

void TDRUIPluginRegister::registerPropBuilders()
{
    const auto add = HXVPropInfoManager::registerPropInfoBuilder;
    add(std::make_unique<TDRColumnPropInfoBuilder>());
    add(std::make_unique<TDRBeamPropInfoBuilder>());
    add(std::make_unique<TDRSegListEdoNumPropInfoBuilder>());
}

void TDRUIPluginRegister::registerCheckRules()
{
    IHXVCheckOperator* checks = m_pService->model()->checkOperator();
    TDRValidityCheckReg::instance()->registerCheckRules(checks);
    // Has to follow the registration, so that this rule ends up disabled whatever state it was
    // registered in.
    checks->setRuleEnabled("TDRColumnMarkRule", false);
}

// Creates the listener, keeps it in m_listeners and hands its plain pointer to the host. The mask
// joins HXVListenTo flags: DrawObjs | Properties asks for both kinds of change.
template <class Listener>
void TDRUIPluginRegister::addListener(int mask)
{
    m_listeners.push_back(std::make_unique<Listener>(m_pService));
    m_pService->model()->listenerManager()->addListener(m_listeners.back().get(), mask);
}

void TDRUIPluginRegister::registerListeners()
{
    using namespace HXVListenTo;
    // Not handed to the listener manager here, hence its own member instead of a place in
    // m_listeners. It lives until unRegisterLister().
    m_pVisibleListener = std::make_unique<TDRColumnStraightBarVisibleListener>(m_pService);

    addListener<TDRColumnBuildStraightBarListener>(DrawObjs);
    addListener<TDRColumnClearStraightBarMarkListener>(DrawObjs);
    addListener<TDRColumnRebuildStraightBarPileStateListener>(DrawObjs | Properties);
    addListener<TDRSyncColumnSectionToStraightBarListener>(DrawObjs);
    addListener<TDRDeleteBeamEDOListener>(DrawObjs);
    addListener<TDRColumnUpdateBeamHeightListener>(DrawObjs | Properties);
    addListener<TDRColumnUpdateFoundationThicknessListener>(DrawObjs | Properties);
    addListener<TDRBeamNameListener>(DrawObjs);
    addListener<TDRBeamSpanCountListener>(Properties);
    addListener<TDRBeamNumberListener>(Properties);
    addListener<TDRSlabNumberListener>(Properties);
    addListener<TDRBoardLadenBarUpdateListener>(DrawObjs | Properties);
    addListener<TDREdoNumberListener>(DrawObjs | Properties);
    addListener<TDRUpdateCollectListener>(DrawObjs | Properties);

    // This observer is owned by the settings service, so unRegisterLister() removes it there and
    // not through m_listeners.
    CVKProjSettingFacade::instance()->calcRuleSettingsService()->registerUpdateObserver(
        std::make_unique<TDRLadenBarCalcRuleSettingsObserver>(m_pService));
}

void TDRUIPluginRegister::unRegisterFunction()
{
    // Each function leaves the engine before clear() destroys it. A second call finds the list
    // empty and does nothing.
    for (const auto& function : m_functions)
        xqrEngine()->functionCenter()->unregister(function.get());
    m_functions.clear();
}

// Undoes the registration from the outside in: the shared objects lose the service and the
// database while the project still exists, and the project goes near the end. The tests of
// m_pProject let a second run pass when the first has already released it.
void TDRUIPluginRegister::unRegisterExtraData()
{
    TDRDataController::instance()->setService(nullptr);
    if (m_pProject)
        m_pProject->barCommandModel()->selection()->clear();
    setBarPictureDatabase(nullptr);
    TDRColumnStraightBarManager::instance()->resetService(nullptr);
    m_pService->unregisterExtraData(kExtraDataKey);
    if (m_pProject)
        m_pService->model()->listenerManager()->removeListener(m_pProject.get());
    // Only now, with the key and the listener entry gone, may the object be destroyed, since the
    // host was given plain pointers to it.
    m_pProject.reset();
    CVKAutomaticInfoOutPuter::unRegisterTDRSaveDataInstance();
}

void TDRUIPluginRegister::unRegisterLister()
{
    // Drops every update observer of the service, not just the one added in registerListeners().
    CVKProjSettingFacade::instance()->calcRuleSettingsService()->unregisterAllUpdateObserver();
    m_pVisibleListener.reset();
    for (const auto& listener : m_listeners)
        m_pService->model()->listenerManager()->removeListener(listener.get());
    m_listeners.clear();
}

// Null is ignored. The registrar stays with the caller until it is passed to
// unRegisterTDRUIPluginRegister().
void registerTDRUIPluginRegister(TDRUIPluginRegister* registrar)
{
    if (!registrar)
        return;
    registrar->upgraderExtraData();
    registrar->registerAllButListeners();
}

void unRegisterTDRUIPluginRegister(TDRUIPluginRegister* registrar)
{
    // Ownership is taken at once, so the registrar is deleted on return, after all three steps.
    // The caller's pointer must not be used afterwards.
    const std::unique_ptr<TDRUIPluginRegister> owned(registrar);
    if (!owned)
        return;
    owned->unRegisterFunction();
    owned->unRegisterExtraData();
    owned->unRegisterLister();
}
