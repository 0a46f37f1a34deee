#pragma once

#include "host/WNZCommon.h"

#include <vector>

class QMainWindow;

namespace host {

/// What an action id stands for in this installation.
struct ActionConfig
{
    QStringView id;
    QStringView text;
    QStringView icon;
    const char* command; ///< empty when the command belongs to a full host
};

using ActionTable = std::vector<ActionConfig>;

class UIService final : public IHXVUIService, public IWNZActionContainer, public IWNZFrameManager
{
public:
    UIService(QMainWindow& window, ActionTable table);
    ~UIService() override;

    IWNZService* service() const override;
    IWNZActionContainer* actionContainer() override { return this; }
    IWNZFrameManager* frameManager() override { return this; }
    void runAction(const QString& actionId) override;

    void addAction(std::unique_ptr<WNZAction> action) override;
    WNZAction* findAction(const QString& id) const override;

    QDockWidget* findDockFrame(const QString& name) const override;
    void setDockFrameVisible(const QString& name, bool visible) override;
    void removeDockFrame(const QString& name) override;

    /// Also drops all actions, which belong to the project that was shown.
    void setService(IHXVService* service);
    IHXVService* modelService() const { return m_service; }
    /// An id that no plug-in has made an action for is one of the host's own.
    WNZAction* action(const QString& id);
    const std::vector<std::unique_ptr<WNZAction>>& actions() const { return m_actions; }

private:
    QMainWindow& m_window;
    ActionTable m_table;
    IHXVService* m_service = nullptr;
    std::vector<std::unique_ptr<WNZAction>> m_actions;
};

} // namespace host
