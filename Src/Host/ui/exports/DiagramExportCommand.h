#pragma once

#include "Host/ui/ServiceWatcher.h"

#include <QObject>

namespace host {

/// The interactive command that exports diagrams: started with an element type as its mode, it ends at
/// once and leaves the export window open, with that type chosen.
class DiagramExportCommand final : public QObject
{
public:
    explicit DiagramExportCommand(IHXVService* service);

private:
    void onServiceChanged(int code);
    void openWindow(int elementType);

    IHXVService* m_service;
    ServiceWatcher m_watcher;
};

} // namespace host
