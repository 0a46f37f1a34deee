#pragma once

#include "ServiceWatcher.h"
#include "host/HXVWidgets.h"

class QComboBox;
class QTreeWidget;

namespace host {

/// Chooses the current floor and the current kind of element.
class NavigationDock : public HXVElementListFrame
{
    Q_OBJECT

public:
    NavigationDock(IHXVService* service, const HXVComponentPluginMgr& components);

private:
    void refresh();
    void showFloors();

    IHXVService* m_service;
    QComboBox* m_floors;
    QTreeWidget* m_kinds;
    ServiceWatcher m_watcher;
};

} // namespace host
