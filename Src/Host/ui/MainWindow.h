#pragma once

#include "UIService.h"
#include "host/HXVWidgets.h"
#include "host/ViewManager.h"

class QLabel;
class QStackedWidget;

namespace host {

class Menus;
class Ribbon;

/// Puts a passing message into the status bar of the main window.
void showStatus(const QString& message);

/// Has Qt scale every window to the density of its screen, texts, widgets and pictures alike. Call it before
/// the application is made.
void scaleToScreens();

/// The workbench's window. It shows one project at a time, and gives each its own plug-in object.
class MainWindow : public WNZMainForm, public IHXVMainForm, private HXVViewerManager
{
    Q_OBJECT

public:
    MainWindow(HXVUIPluginFacade& facade, ActionTable actions);
    ~MainWindow() override;

    void setServiceManager(HXVServiceMgr* manager) { m_serviceManager = manager; }

    QToolBar* quickAccessBar() const override;
    IHXVUIService* uiService() override { return &m_uiService; }
    HXVServiceMgr* serviceManager() const override { return m_serviceManager; }
    HXVViewerManager* viewerManager() override { return this; }
    IHXVService* currentService() const override { return m_uiService.modelService(); }
    HXVModelViewer* modelViewer() const override;

    void showFirstProjectWindow(IHXVService* service) override { showProject(service); }
    void addProjectWindow(IHXVService* service) override;
    void removeProjectWindow(IHXVService* service) override;
    void removeLastProjectWindow() override { hideProject(); }
    void setIdle(bool idle) override;
    void refresh() override;
    void beforeSave(IHXVService* service) override;
    void setRecentFiles(const QStringList& paths) override;

    void beginBusy() override;
    void endBusy() override;
    bool isBusy() const override { return m_busyDepth > 0; }

    void registerCalculateGroup(int elementType, const QString& page, const QString& group) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    struct ProjectWidgets;

    HXVModelViewer* activeModelViewer() const override { return modelViewer(); }
    QWidget* createWelcomePage();
    void showProject(IHXVService* service);
    void hideProject();
    void onServiceChanged(int code);

    HXVUIPluginFacade& m_facade;
    HXVServiceMgr* m_serviceManager = nullptr;
    UIService m_uiService;
    Menus* m_menus;
    Ribbon* m_ribbon;
    QToolBar* m_ribbonBar;
    QStackedWidget* m_pages;
    QLabel* m_prompt;
    std::unique_ptr<ProjectWidgets> m_project;
    int m_busyDepth = 0;
};

} // namespace host
