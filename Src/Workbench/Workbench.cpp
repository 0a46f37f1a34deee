#include "Workbench.h"

#include "Actions.h"
#include "Host/link/BimLink.h"
#include "Host/ui/Icons.h"
#include "common/HostUtils.h"
#include "project/files/TDRServiceMgr.h"
#include "shell/PluginEntry.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

Workbench::Workbench(const QString& bimHostSocket)
    : m_facade(getUIPluginFacade())
    , m_window(*m_facade, workbenchActions())
    , m_projects(&m_window)
{
    m_window.setServiceManager(&m_projects);
    // Before the splash, which the BIM host hears of.
    if (!bimHostSocket.isEmpty())
        m_linkResult = connectToBimHost(bimHostSocket);
    HXVBroadcastService::addReceiver(&m_defaults);
    HXVBroadcastService::addReceiver(m_facade.get());
    HXVBroadcastService::send<HXVBroadcastEventSplash>();
    m_window.setIdle(true);
}

Workbench::~Workbench()
{
    m_link.reset();
    // Nobody is asked in service mode, and the BIM host may not have saved: what it did not stays
    // recoverable.
    if (runType() == RunType::BimHostService)
        m_projects.leaveAll();
    while (TDRServiceMgr::closeCurrentService(&m_projects)) {
    }
    HXVBroadcastService::removeReceiver(m_facade.get());
    HXVBroadcastService::removeReceiver(&m_defaults);
}

void Workbench::setUpApplication()
{
    QApplication::setStyle(host::styleWithPictures("Fusion"));
    QFont font("WenQuanYi Micro Hei");
    font.setPointSize(9);
    QApplication::setFont(font);

    auto* chinese = new QTranslator(qApp);
    if (chinese->load("qtbase_zh_CN", QLibraryInfo::location(QLibraryInfo::TranslationsPath))
        || chinese->load("qt_zh_CN", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(chinese);
}

bool Workbench::isReadyForMessage() const
{
    const IHXVService* service = m_window.currentService();
    const QString command = service ? service->commandManager()->runningCommandName() : QString();
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget() && !m_window.isBusy()
           && (command.isEmpty() || command == "ZNCMD_DEFAULT");
}

void Workbench::clearWayForMessage(bool exitWaits)
{
    // A box opened from a menu or a pick is left to the user, as the message waits for any other; so is a
    // menu opened during a pick, for which other messages wait as well.
    IHXVService* service = m_window.currentService();
    const QString command = service ? service->commandManager()->runningCommandName() : QString();
    const bool commandRuns = !command.isEmpty() && command != "ZNCMD_DEFAULT";
    if (QApplication::activeModalWidget() || m_window.isBusy() || (commandRuns && !exitWaits))
        return;
    for (QWidget* closed = nullptr; QWidget* popup = QApplication::activePopupWidget(); closed = popup) {
        if (popup == closed || !popup->close())
            break;
    }
    if (commandRuns)
        service->commandManager()->interruptCommand(IHXVCommandManager::AsIfEscape);
}

HXVResult Workbench::connectToBimHost(const QString& socketPath)
{
    const auto isReady = [this] { return isReadyForMessage(); };
    m_link =
        std::make_unique<host::BimLink>(isReady, [this](bool exitWaits) { clearWayForMessage(exitWaits); });
    const auto leave = [this, isReady] {
        if (runType() != RunType::BimHostService)
            return;
        // Not from inside a box or a message that is still being handled.
        auto* leave = new QTimer(&m_window);
        QObject::connect(leave, &QTimer::timeout, &m_window, [this, isReady, leave] {
            if (!isReady())
                return;
            leave->stop();
            m_projects.leaveAll();
            QApplication::quit();
        });
        leave->start(50);
    };
    QObject::connect(m_link.get(), &host::BimLink::peerGone, &m_window, leave);
    // The exit message always exits, even when closing the window was refused.
    QObject::connect(m_link.get(), &host::BimLink::exitTaken, &m_window, leave);
    return m_link->connectTo(socketPath);
}
