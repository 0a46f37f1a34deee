#pragma once

#include "ServiceWatcher.h"

#include <QDockWidget>
#include <QTimer>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace host {

struct PropertySchema;

/// Shows and edits the properties of the selected objects; while nothing is selected, shows the floor's.
class PropertyDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit PropertyDock(IHXVService* service);
    ~PropertyDock() override;

private:
    void refresh();
    void showFloor(const IHXVFloor& floor);
    void showObjects();
    QTreeWidgetItem* addRow(const QString& label, const QString& value);
    void write(const PropertySchema& schema, const QString& text);

    IHXVService* m_service;
    /// Those that the rows show. The selection may be ahead of them by the time an edit ends.
    std::vector<IHXVElementDrawObj*> m_objects;
    QTreeWidget* m_grid;
    int m_filledRows = 0;
    QLabel* m_refusal;
    QTimer m_refreshSoon;
    ServiceWatcher m_watcher;
};

} // namespace host
