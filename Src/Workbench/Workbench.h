#pragma once

#include "Host/ui/DefaultReceiver.h"
#include "Host/ui/MainWindow.h"
#include "ServiceManager.h"

namespace host {
class BimLink;
}

/// The host and the plug-in, joined. System options must be set before one is made.
class Workbench
{
public:
    /// With a socket, it first connects to the BIM host that listens there; see linkResult().
    explicit Workbench(const QString& bimHostSocket = {});
    /// Closes what is still open, without asking.
    ~Workbench();

    /// Gives the application the workbench's style, font and Chinese standard texts.
    static void setUpApplication();

    host::MainWindow& window() { return m_window; }
    ServiceManager& projects() { return m_projects; }
    HXVUIPluginFacade& facade() { return *m_facade; }

    /// Whether the BIM host could be reached, if one was named.
    const HXVResult& linkResult() const { return m_linkResult; }

    /// Whether a message of the BIM host may be handled now: not while a command, a modal box, a menu, an
    /// open or a save is running.
    bool isReadyForMessage() const;
    /// An open menu holds no message: it is closed, unless a pick runs, for which the message waits anyway.
    /// For the exit the pick ends too, as Esc ends it.
    void clearWayForMessage(bool exitWaits);

private:
    host::DefaultReceiver m_defaults;
    std::unique_ptr<HXVUIPluginFacade> m_facade;
    host::MainWindow m_window;
    ServiceManager m_projects;
    std::unique_ptr<host::BimLink> m_link;
    HXVResult m_linkResult;

    /// Takes messages from the BIM host. When it goes away in service mode, or has the workbench exit, the
    /// workbench goes, and leaves what was not saved recoverable.
    HXVResult connectToBimHost(const QString& socketPath);
};
