#pragma once

#include "Host/ui/DefaultReceiver.h"
#include "Host/ui/MainWindow.h"
#include "ServiceManager.h"

/// The host and the plug-in, joined. System options must be set before one is made.
class Workbench
{
public:
    Workbench();
    /// Closes what is still open, without asking.
    ~Workbench();

    /// Gives the application the workbench's style, font and Chinese standard texts.
    static void setUpApplication();

    host::MainWindow& window() { return m_window; }
    ServiceManager& projects() { return m_projects; }
    HXVUIPluginFacade& facade() { return *m_facade; }

private:
    host::DefaultReceiver m_defaults;
    std::unique_ptr<HXVUIPluginFacade> m_facade;
    host::MainWindow m_window;
    ServiceManager m_projects;
};
