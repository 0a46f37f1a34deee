#pragma once

// The main window, and the manager of the projects that are open in it.

#include "host/HXVService.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMutex>

class HXVModelViewer;
class HXVServiceMgr;
class HXVViewerManager;
class IHXVUIService;

class WNZMainForm : public QMainWindow
{
    Q_OBJECT

public:
    virtual QToolBar* quickAccessBar() const = 0;
};

/// The dock that lists the kinds of element.
class HXVElementListFrame : public QDockWidget
{
    Q_OBJECT

public:
    using QDockWidget::QDockWidget;
};

class IHXVMainForm
{
public:
    virtual ~IHXVMainForm() = default;

    virtual IHXVUIService* uiService() = 0;
    virtual HXVServiceMgr* serviceManager() const = 0;
    virtual HXVViewerManager* viewerManager() = 0;
    /// Null while no project is shown, as is the model viewer.
    virtual IHXVService* currentService() const = 0;
    virtual HXVModelViewer* modelViewer() const = 0;

    /// Showing a project makes the plug-in object and its ribbon; removing it deletes them.
    virtual void showFirstProjectWindow(IHXVService* service) = 0;
    virtual void addProjectWindow(IHXVService* service) = 0;
    virtual void removeProjectWindow(IHXVService* service) = 0;
    virtual void removeLastProjectWindow() = 0;
    /// An idle main form shows the welcome page.
    virtual void setIdle(bool idle) = 0;
    /// Brings the title and the menus up to date.
    virtual void refresh() = 0;
    /// Closes the tool window, which may have tinted objects for a while.
    virtual void beforeSave(IHXVService* service) = 0;
    virtual void setRecentFiles(const QStringList& paths) = 0;

    /// Busy phases nest.
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;
    virtual bool isBusy() const = 0;

    /// From now on the group shows only while an element type that it is registered for is current.
    virtual void registerCalculateGroup(int elementType, const QString& page, const QString& group) = 0;
};

extern QMainWindow* g_pMainWindow;
extern IHXVMainForm* g_pHXVMainForm;

/// What the host itself contributes for the kinds of element.
class HXVComponentPluginMgr
{
public:
    void registerDisplayBuilders(HXVDisplayManager* displays, IHXVProject* project) const;
    void registerPropBuilderAndWriters() const;
    void refreshElementTypeEnable(const HXVElementTypeEnableMgr* enableMgr) { m_enabling = *enableMgr; }
    bool isElementTypeEnabled(int elementType) const
    {
        return !m_enabling.disabledTypes.contains(elementType);
    }

private:
    HXVElementTypeEnableMgr m_enabling;
};

struct HXVElementTypeEnableCheck
{
    /// Despite its name, true when all is well. False when the model holds elements of a disabled type; the
    /// message then says so, with %1 for the project's name.
    static bool hasEntTypeCannotConfig(IHXVModel* model, const HXVElementTypeEnableMgr* enableMgr,
                                       QString& message);
};

/// Holds the open projects. A subclass supplies the flows that open, save and close them.
class HXVServiceMgr
{
public:
    explicit HXVServiceMgr(IHXVMainForm* mainForm)
        : m_mainForm(mainForm)
    {
    }
    virtual ~HXVServiceMgr() = default;

    /// Whether a new project is open now.
    virtual bool newProject() = 0;
    virtual bool openProject(const QString& path) = 0;
    /// An empty path means the project's own file.
    virtual bool saveProject(IHXVService* service, const QString& path) = 0;
    /// Closes the current project, after asking about saving. Succeeds when nothing is open.
    virtual bool closeOne() = 0;
    bool closeAll();
    /// Closes every project without asking. Edits that were not saved can be recovered from the next open
    /// of their file.
    virtual void leaveAll() = 0;

    /// Saves to the project's own file, or asks for one.
    bool save(IHXVService* service);
    bool saveAs(IHXVService* service);
    /// Offers to save a modified project. False when it is to stay open.
    bool askToSave(IHXVService* service);
    bool isOpen(const QString& path) const;
    /// Where a file dialog starts: the folder of the project, however it was opened, or else the last folder
    /// that a project was saved in or opened from.
    static QString projectFolder(const IHXVService* service);

    std::vector<IHXVService*> services() const;
    void appendService(std::unique_ptr<IHXVService> service) { m_services.push_back(std::move(service)); }
    std::unique_ptr<IHXVService> takeService(IHXVService* service);
    IHXVService* currentService() const { return m_current; }
    void setCurrentService(IHXVService* service);

    IHXVMainForm* mainForm() const { return m_mainForm; }
    HXVComponentPluginMgr* componentPluginMgr() { return &m_components; }
    /// Notified with HXVNotice codes.
    HXVObserverList* observers() { return &m_observers; }

    /// Held while a project is being opened or created.
    QMutex openMutex;
    bool isOpening = false;
    QString openingFile;

private:
    IHXVMainForm* m_mainForm;
    HXVComponentPluginMgr m_components;
    HXVObserverList m_observers;
    std::vector<std::unique_ptr<IHXVService>> m_services;
    IHXVService* m_current = nullptr;
};
