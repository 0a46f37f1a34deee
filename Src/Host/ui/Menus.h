/*
 * Declares the object behind the menu bar and the quick-access bar. It keeps pointers to single
 * actions and to the recent-files menu, so that setRecentFiles() and refresh() can work on them
 * after construction.
 */
#pragma once

#include <QObject>

class IHXVMainForm;
class QAction;
class QKeySequence;
class QMainWindow;
class QMenu;
class QToolBar;

namespace host {

/// The menu bar and the quick-access bar of the main window.
class Menus : public QObject
{
    Q_OBJECT

public:
    Menus(QMainWindow& window, IHXVMainForm& mainForm);

    QToolBar* quickAccessBar() const { return m_quickAccess; }
    QAction* newAction() const { return m_new; }
    QAction* openAction() const { return m_open; }

    void setRecentFiles(const QStringList& paths);
    /// Enables what can be done now.
    void refresh();

private:
    QAction* add(QMenu* menu, const QString& name, const QString& text, QStringView iconName,
                 const QKeySequence& keys, const std::function<void()>& run);
    void buildFileMenu(QMenu* menu);
    void buildEditMenu(QMenu* menu);
    void openFromDialog();

    // Both are references, so the window and the form must stay alive for as long as this object
    // uses them.
    QMainWindow& m_window;
    IHXVMainForm& m_mainForm;
    QToolBar* m_quickAccess;
    QMenu* m_recent = nullptr;
    // Null at first, as newAction() and openAction() return it until an action is assigned.
    QAction* m_new = nullptr;
    QAction* m_open = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_delete = nullptr;
    QList<QAction*> m_projectActions;
};

} // namespace host
