/*
 * Routes each broadcast of the host to its handler, creates the plug-in object for a project, and
 * decides whether a project file may be opened. A file check runs through the project rules and
 * then the two side databases, and the first failure cancels the opening. Once a project is shown,
 * its derived data are brought up to date and its standard floors are split. m_bSilent replaces
 * message boxes with a stored reason, and m_bOpeningConvertedCVK tells the after-show step that
 * the project comes from an import.
 */
#include "TDRUIPluginFacade.h"

#include "TDRPluginUtils.h"
#include "TDRSplitStandardFloorUtils.h"
#include "TDRUIPlugin.h"
#include "TDRUIPluginFacadeRegister.h"
#include "common/HostUtils.h"
#include "host/CVKDomainModel.h"
#include "host/CVKImport.h"
#include "host/HXVControls.h"
#include "host/HXVWidgets.h"
#include "host/TDRModel.h"
#include "project/files/TDRProjectUtils.h"
#include "project/messages/TDRMessageAcceptors.h"
#include "upgrade/OldStraightBars.h"
#include "upgrade/civil/TDROpenCVKUpgrade.h"
#include "upgrade/steps/UpgradeSteps.h"
#include "upgrade/steps/project/TDRReportMarkUpdateExecutor.h"

#include <QApplication>
#include <QToolBar>

namespace {

void trimQuickAccessBar()
{
    const auto* mainForm = qobject_cast<WNZMainForm*>(g_pMainWindow);
    if (!mainForm)
        return;
    const QStringList kept{"Save", "JUVA_UndoList", "CVK_RedoList"};
    for (QAction* action : mainForm->quickAccessBar()->actions()) {
        // An action that is disabled at this moment is left as it is, even if its name is not in
        // the list.
        if (action->isEnabled() && !kept.contains(action->objectName()))
            action->setVisible(false);
    }
}

/// "-opentdr PATH" has the project that is shown first saved to the path. Later projects are left alone.
void saveToCommandLinePath()
{
    static bool handled = false;
    // The flag is raised by the first call whether or not the switch is given, so a later project
    // cannot trigger the save.
    if (std::exchange(handled, true))
        return;
    const QStringList arguments = QCoreApplication::arguments();
    const int switchAt = arguments.indexOf("-opentdr");
    // With the arguments "app -opentdr a" the switch is at 1 and the path at 2, which is below the
    // size of 3. A switch that comes last has no path and is ignored.
    if (switchAt >= 0 && switchAt + 1 < arguments.size())
        saveProjectAs(arguments[switchAt + 1]);
}

} // namespace

TDRUIPluginFacade::TDRUIPluginFacade()
{
    registerUpgradeExecutors();
    registerMessageAcceptors();
    // Read once, so this object keeps the same mode for its whole life.
    m_bSilent = isSilentForAll();
}

TDRUIPluginFacade::~TDRUIPluginFacade()
{
    unregisterNVAMessageAcceptors();
}

void TDRUIPluginFacade::registerMessageAcceptors()
{
    registerNVAMessageAcceptors();
}

/// The BIM host hears of these whatever the run type; without a link they go nowhere.
void TDRUIPluginFacade::notifyNVA(EnMessageFromTDR4Category code)
{
    TDRNVAChatClient::GetInstance().sendMessageToNVA(std::make_shared<TDRToNVAFileMessage>(code, false),
                                                     nullptr);
}

void TDRUIPluginFacade::registerUpgradeExecutors()
{
    registerUpgradeSteps();
}

void TDRUIPluginFacade::collectOldStraightBarTables(HXVBroadcastEventCheckFile* event, bool olderThan1183)
{
    collectOldStraightBars(event->file->projectDatabase(), olderThan1183);
}

std::unique_ptr<HXVUIPlugin> TDRUIPluginFacade::createPluginObject(IWNZUIService* uiService)
{
    auto plugin = std::make_unique<TDRUIPlugin>(uiService);
    // Done before the object is returned, so the host receives it with its extensions registered.
    plugin->registerExtensions();
    return plugin;
}

TDRUIPlugin* TDRUIPluginFacade::tdrPlugin() const
{
    // Null when there is no plug-in object or it is of another class; callers have to test it.
    return dynamic_cast<TDRUIPlugin*>(plugin());
}

void TDRUIPluginFacade::receive(HXVBroadcastEvent* event)
{
    if (!event)
        return;
    switch (event->type()) {
    case HXVBroadcastEventSplash::Type:
        return onSplash();
    case HXVBroadcastEventWelcome::Type:
        return onWelcome();
    case HXVBroadcastEventAfterSave::Type:
        return onAfterSave();
    case HXVBroadcastEventCheckFile::Type:
        return onCheckFile(event->as<HXVBroadcastEventCheckFile>());
    case HXVBroadcastEventAfterShow::Type:
        return onAfterShow(event->as<HXVBroadcastEventAfterShow>());
    case HXVBroadcastEventBeforeSave::Type:
        return onBeforeSave(event->as<HXVBroadcastEventBeforeSave>());
    case HXVBroadcastEventBeforeClose::Type:
        return onBeforeClose(event->as<HXVBroadcastEventBeforeClose>());
    case HXVBroadcastEventRibbonTabChanged::Type:
        return onRibbonTabChanged(event->as<HXVBroadcastEventRibbonTabChanged>());
    default:
        // The event that asks for an import arrives here, since it has no case above. Other types
        // are dropped by the handler.
        return onCustomEvent(event);
    }
}

void TDRUIPluginFacade::onCustomEvent(HXVBroadcastEvent* event)
{
    if (event->type() == TDROpenCVKProjectEventType && g_pHXVMainForm)
        onOpenCVKProjectEvent();
}

void TDRUIPluginFacade::onOpenCVKProjectEvent()
{
    const QString imported = CivilImport::importFromDialog();
    if (imported.isEmpty())
        return;
    // onAfterShow reads this flag, so it takes effect for a project shown while openProject runs.
    // It is lowered straight afterwards, or the next ordinary project would be rebuilt as if it
    // were imported.
    m_bOpeningConvertedCVK = true;
    g_pHXVMainForm->serviceManager()->openProject(imported);
    m_bOpeningConvertedCVK = false;
}

void TDRUIPluginFacade::onSplash()
{
    notifyNVA(TDR4SplashShown);
}

void TDRUIPluginFacade::onWelcome()
{
    notifyNVA(TDR4WelcomeShown);
}

void TDRUIPluginFacade::onAfterSave()
{
    notifyNVA(TDR4SaveFileHandled);
}

void TDRUIPluginFacade::onAfterShow(HXVBroadcastEventAfterShow* event)
{
    trimQuickAccessBar();
    saveToCommandLinePath();
    // Comes before the split: for an import this builds the bars and spans, and the split then
    // copies elements and objects to the new floors.
    TDRUIPluginFacadeRegister(event->service, m_bSilent).upgraderExtraData(m_bOpeningConvertedCVK);
    TDRSplitStandardFloorUtils::splitStandardFloor(event->service);
}

void TDRUIPluginFacade::onBeforeSave(HXVBroadcastEventBeforeSave* event)
{
    if (TDRUIPlugin* plugin = tdrPlugin())
        plugin->onBeforeSave(event);
}

void TDRUIPluginFacade::onBeforeClose(HXVBroadcastEventBeforeClose* event)
{
    CVKSingleton<CVKTextureManager>::release();
    if (TDRUIPlugin* plugin = tdrPlugin())
        plugin->onBeforeClose(event);
}

void TDRUIPluginFacade::onRibbonTabChanged(HXVBroadcastEventRibbonTabChanged* event)
{
    // The tab is recognised by its translated title, so the host's title and the translation of
    // this text must agree. Any other title counts as leaving the page.
    if (event->title == QCoreApplication::translate("pagename", "计算"))
        TDRUIPlugin::enterCalculateTab();
    else
        TDRUIPlugin::leaveCalculateTab();
}

void TDRUIPluginFacade::onCheckFile(HXVBroadcastEventCheckFile* event)
{
    // An upgrade that failed after its report step leaves the flag raised; this file must not inherit it.
    TDRReportMarkUpdateExecutor::resetNeedCollectReportData();
    // The file is upgraded here only in silent mode. Otherwise the value is 0 and the block is
    // skipped; any other value refuses the file.
    if (const int upgrade = m_bSilent ? HXVProjectFileUtils::upgradeProjectFile(event->file, true) : 0) {
        event->cancel = true;
        // A damaged database, or an entry that is none, has no version to blame; nor has a version that is
        // empty, no number or a civil project's, which need not be newer at all.
        switch (HXVUpgradeCase(upgrade)) {
        case HXVUpgradeCase::InvalidFormat:
            return storeRefusalReason("工程文件格式非法");
        case HXVUpgradeCase::Unrecognised:
            return storeRefusalReason("文件版本无法识别");
        default:
            return storeRefusalReason("文件版本过高");
        }
    }
    // The check has already cancelled the event through refuse, so only the reason is left to
    // store. The same goes for the two checks below.
    if (!checkProjectRule(event))
        return storeRefusalReason("文件不是16G");
    if (!checkBarInfoDatabase(event))
        return storeRefusalReason("钢筋数据额不合法");
    if (!checkProjectDatabase(event))
        return storeRefusalReason("工程数据库不合法");

    const QString version = TDROpenCVKUpgrade::lastProjectFileVersion(event->file->projectDatabase());
    // Version 1.0.1.1180 is collected with true and 1.0.1.1185 with false, because only the first
    // is older than 1183. From 1191 on nothing is collected.
    if (isOlderVersion(version, "TDR 1.0.1.1191"))
        collectOldStraightBarTables(event, isOlderVersion(version, "TDR 1.0.1.1183"));
}

bool TDRUIPluginFacade::checkProjectRule(HXVBroadcastEventCheckFile* event) const
{
    vtx::CDatabase* database = event->file->projectDatabase();
    // Tested before the rule set, so that an invalid project gets its own message and not the one
    // about 11G.
    if (!TDRPluginUtils::isProjectValid(database))
        return refuse(event, QT_TRANSLATE_NOOP("errormsg", "工程非法，打开失败"));
    if (!TDRPluginUtils::is16GProject(database))
        return refuse(event, QT_TRANSLATE_NOOP("errormsg", "工程为验证版本建立的11G工程，打开失败"));
    return true;
}

bool TDRUIPluginFacade::checkBarInfoDatabase(HXVBroadcastEventCheckFile* event) const
{
    return checkSideDatabase<TDRBarInfoUpgrader>(event, "TDRBarInfoData.ZVS",
                                                 QT_TRANSLATE_NOOP("errormsg", "打开翻样模块钢筋库失败"));
}

bool TDRUIPluginFacade::checkProjectDatabase(HXVBroadcastEventCheckFile* event) const
{
    return checkSideDatabase<TDRProjectUpgrader>(event, "TDRProjectData.ZVS",
                                                 QT_TRANSLATE_NOOP("errormsg", "打开翻样模块工程库失败"));
}

template <class Upgrader>
bool TDRUIPluginFacade::checkSideDatabase(HXVBroadcastEventCheckFile* event, const QString& fileName,
                                          const char* openFailure) const
{
    // No separator is added, so the work folder has to end with one.
    const QString path = event->file->workFolder() + fileName;
    // A project without this side database passes the check.
    if (!fileExists(path))
        return true;
    const Upgrader upgrader(path, getKSTWLogFile(path), nullptr);
    // Asked before the version, so a database that cannot be opened is not reported as too new.
    if (upgrader.isOpenDBFailure())
        return refuse(event, openFailure);
    if (upgrader.isGreaterVersion())
        return refuse(event, QT_TRANSLATE_NOOP("errormsg", "该工程为高版本工程,请用新版本打开"));
    return true;
}

bool TDRUIPluginFacade::refuse(HXVBroadcastEventCheckFile* event, const char* message) const
{
    event->cancel = true;
    if (!m_bSilent) {
        // The checks only mark their texts for translation. The look-up happens here and must use
        // the same context, "errormsg".
        HXVMessageBox::information(QApplication::activeWindow(),
                                   QCoreApplication::translate("DWQUIPluginFacade", "打开失败"),
                                   QCoreApplication::translate("errormsg", message));
    }
    // The constant result lets a check refuse and answer in one statement.
    return false;
}

/// In silent mode nobody sees a box, so whoever drives the plug-in finds the reason here.
void TDRUIPluginFacade::storeRefusalReason(const QString& reason) const
{
    if (m_bSilent)
        setSystemOption("TDR4HalvrcLastErrorMsg", reason);
}

bool TDRUIPluginFacade::isOlderVersion(const QString& version, const QString& reference)
{
    const QString prefix = "TDR ";
    const QStringList parts = version.mid(prefix.size()).split('.');
    const QStringList referenceParts = reference.mid(prefix.size()).split('.');
    // The limit on the number of parts also keeps the index into referenceParts within range
    // below. An empty version fails the prefix test.
    if (!version.startsWith(prefix) || parts.size() > referenceParts.size())
        return false;

    for (int i = 0; i < parts.size(); ++i) {
        bool isNumber = false;
        bool referenceIsNumber = false;
        const int number = parts[i].toInt(&isNumber);
        const int referenceNumber = referenceParts[i].toInt(&referenceIsNumber);
        // A part that is no number ends the comparison with false, so "TDR 1.0.x.5" is not older
        // than anything that begins with 1.0.
        if (!isNumber || !referenceIsNumber)
            return false;
        if (number != referenceNumber)
            return number < referenceNumber;
    }
    // Reached when all parts of the version match. "TDR 1.0" therefore does not count as older
    // than "TDR 1.0.1.1191".
    return false;
}
