#pragma once

#include "ServiceWatcher.h"

#include <QDockWidget>
#include <QTimer>

class QTreeWidget;

namespace host {

/// Shows the properties of the selected objects, or those of the floor while nothing is selected.
class PropertyDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit PropertyDock(IHXVService* service);
    ~PropertyDock() override;

private:
    void refresh();
    void showFloor(const IHXVFloor& floor);
    void showObjects(const std::vector<IHXVElementDrawObj*>& objects);
    void addRow(const QString& label, const QString& value);

    IHXVService* m_service;
    QTreeWidget* m_grid;
    QTimer m_refreshSoon;
    ServiceWatcher m_watcher;
};

} // namespace host
