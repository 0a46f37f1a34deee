#include "MainWindow.h"

#include "Host/model/Project.h"
#include "HostCommands.h"
#include "Menus.h"
#include "NavigationDock.h"
#include "ProgressStrip.h"
#include "PropertyDock.h"
#include "Ribbon.h"
#include "exports/DiagramExportCommand.h"
#include "host/CVKDomainModel.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"
#include "host/RBQBarViewer.h"
#include "plan/PlanView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

QMainWindow* g_pMainWindow = nullptr;
IHXVMainForm* g_pHXVMainForm = nullptr;

namespace host {
namespace {

constexpr char kTitle[] = "钢筋翻样工作台";
constexpr int kDockWidth = 250;

} // namespace

void scaleToScreens()
{
    // Without them a screen of high density gets its texts in points, but widgets, metrics and pictures in
    // pixels: buttons overlap, and texts are cut.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Rounded up, a laptop of 157 dpi would be scaled by 2 and show what fits 960 × 540.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void showStatus(const QString& message)
{
    constexpr int kMilliseconds = 4000;
    if (g_pMainWindow)
        g_pMainWindow->statusBar()->showMessage(message, kMilliseconds);
}

/// Everything that points into the shown project.
struct MainWindow::ProjectWidgets
{
    ProjectWidgets(MainWindow& window, IHXVService* service)
        : plan(service)
        , navigation(service, *window.serviceManager()->componentPluginMgr())
        , properties(service)
        , watcher(service, [&window](int code) { window.onServiceChanged(code); })
        , diagramExport(service)
    {
    }

    PlanView plan;
    NavigationDock navigation;
    PropertyDock properties;
    ServiceWatcher watcher;
    DiagramExportCommand diagramExport;
};

MainWindow::MainWindow(HXVUIPluginFacade& facade, ActionTable actions)
    : m_facade(facade)
    , m_uiService(*this, std::move(actions))
    , m_menus(new Menus(*this, *this))
    , m_ribbon(new Ribbon(m_uiService))
    , m_ribbonBar(addToolBar("Ribbon"))
    , m_pages(new QStackedWidget)
    , m_prompt(new QLabel)
{
    g_pMainWindow = this;
    g_pHXVMainForm = this;
    registerHostCommands();

    m_ribbon->setCornerWidget(m_menus->quickAccessBar(), Qt::TopLeftCorner);
    m_ribbonBar->setMovable(false);
    m_ribbonBar->layout()->setContentsMargins({});
    m_ribbonBar->addWidget(m_ribbon);
    m_pages->addWidget(createWelcomePage());
    setCentralWidget(m_pages);

    auto* progress = new ProgressStrip(this);
    m_prompt->setObjectName("Prompt");
    statusBar()->addWidget(m_prompt, 1);
    statusBar()->addPermanentWidget(progress);
    m_ribbonBar->hide();
    refresh();
}

MainWindow::~MainWindow()
{
    hideProject();
    g_pMainWindow = nullptr;
    g_pHXVMainForm = nullptr;
}

QWidget* MainWindow::createWelcomePage()
{
    auto* buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignCenter);
    for (QAction* action : {m_menus->newAction(), m_menus->openAction()}) {
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize({32, 32});
        button->setFixedSize(110, 80);
        buttons->addWidget(button);
    }

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(20);
    layout->addWidget(new QLabel(QStringLiteral("<h1>%1</h1>").arg(kTitle)), 0, Qt::AlignCenter);
    layout->addLayout(buttons);
    return page;
}

QToolBar* MainWindow::quickAccessBar() const
{
    return m_menus->quickAccessBar();
}

HXVModelViewer* MainWindow::modelViewer() const
{
    return m_project ? &m_project->plan : nullptr;
}

void MainWindow::showProject(IHXVService* service)
{
    m_serviceManager->setCurrentService(service);
    m_uiService.setService(service);
    m_project = std::make_unique<ProjectWidgets>(*this, service);
    m_pages->setCurrentIndex(m_pages->addWidget(&m_project->plan));
    addDockWidget(Qt::LeftDockWidgetArea, &m_project->navigation);
    addDockWidget(Qt::LeftDockWidgetArea, &m_project->properties);
    resizeDocks({&m_project->navigation}, {kDockWidth}, Qt::Horizontal);
    resizeDocks({&m_project->navigation, &m_project->properties}, {height(), height()}, Qt::Vertical);
    m_project->plan.setFocus();

    const HXVUIPlugin* plugin = m_facade.createPlugin(&m_uiService);
    IWNZFrameExtension* extension = plugin ? plugin->extension("ProjectFrame") : nullptr;
    if (extension)
        extension->createActions(&m_uiService);
    buildHostPages(*m_ribbon);
    if (extension)
        extension->buildRibbon(m_ribbon);
    m_ribbon->showGroupsFor(service->state()->currentElementType());
    m_ribbon->showPage(drawPageName());
    refresh();
}

void MainWindow::hideProject()
{
    if (!m_project)
        return;
    HXVModellessMgr::getInstance()->onBeforeClose();
    m_uiService.removeDockFrame(TDRBarsFrame::kName);
    m_ribbon->removePages();
    m_facade.destroyPlugin();
    m_project.reset();
    m_uiService.setService(nullptr);
    refresh();
}

void MainWindow::addProjectWindow(IHXVService* service)
{
    hideProject();
    showProject(service);
}

void MainWindow::removeProjectWindow(IHXVService* service)
{
    const std::vector<IHXVService*> open = m_serviceManager->services();
    addProjectWindow(*std::find_if(open.rbegin(), open.rend(),
                                   [service](const IHXVService* other) { return other != service; }));
}

void MainWindow::setIdle(bool idle)
{
    m_ribbonBar->setVisible(!idle);
    if (idle)
        HXVBroadcastService::send<HXVBroadcastEventWelcome>();
}

void MainWindow::onServiceChanged(int code)
{
    if (code == Project::WorkFilesUnwritable) {
        // The store is in the middle of its work: the box waits for the event loop.
        QTimer::singleShot(0, this, [this] {
            HXVMessageBox::warning(this, "工作文件无法写入",
                                   "工作文件夹无法写入，可能是磁盘已满。在腾出空间之前，修改只在内存中，"
                                   "程序此时异常退出会丢失这些修改。请先腾出空间：保存也要写这些文件。");
        });
        return;
    }
    if (code == HXVNotice::CurrentElementTypeChanged)
        m_ribbon->showGroupsFor(currentService()->state()->currentElementType());
    if (code != ServiceWatcher::ModelChanged)
        refresh();
}

void MainWindow::refresh()
{
    const IHXVProject* project = m_project ? currentService()->project() : nullptr;
    setWindowTitle(project ? QStringLiteral("%1[*] - %2").arg(project->name(), kTitle)
                           : QStringLiteral("%1[*]").arg(kTitle));
    setWindowModified(project && project->isModified());
    m_prompt->setText(m_project ? m_project->plan.picker().prompt() : QString());
    m_menus->refresh();
}

void MainWindow::beforeSave(IHXVService*)
{
    HXVModellessMgr::getInstance()->onBeforeClose();
}

void MainWindow::setRecentFiles(const QStringList& paths)
{
    m_menus->setRecentFiles(paths);
}

void MainWindow::beginBusy()
{
    ++m_busyDepth;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MainWindow::endBusy()
{
    --m_busyDepth;
    QApplication::restoreOverrideCursor();
}

void MainWindow::registerCalculateGroup(int elementType, const QString& page, const QString& group)
{
    m_ribbon->registerGroup(elementType, page, group);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (isBusy())
        return event->ignore();
    // Nobody could answer a refusal in silent mode, so the workbench goes all the same.
    if (!m_serviceManager->closeAll()
        && HXVSystemOptions::getInstance()->getSysOption("SilentForAll").toBool())
        m_serviceManager->leaveAll();
    event->setAccepted(m_serviceManager->services().empty());
}

} // namespace host
