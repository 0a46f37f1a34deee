/*
 * Keeps the actions of the user interface and gives access to the dock frames of the main window.
 * Actions are matched by id against a table that supplies text, icon and command; asking for an
 * unknown id through action() creates one on the spot. The object registers itself as g_pUIService
 * while it lives.
 */
#include "UIService.h"

#include "Icons.h"
#include "host/HXVService.h"

#include <QDockWidget>
#include <QMainWindow>

namespace host {

UIService::UIService(QMainWindow& window, ActionTable table)
    : m_window(window)
    , m_table(std::move(table))
{
    g_pUIService = this;
}

UIService::~UIService()
{
    g_pUIService = nullptr;
}

IWNZService* UIService::service() const
{
    return m_service;
}

void UIService::setService(IHXVService* service)
{
    // Destroys the actions, so pointers got from findAction or action are dead after a change of
    // service.
    m_actions.clear();
    m_service = service;
}

void UIService::runAction(const QString& actionId)
{
    if (WNZAction* found = action(actionId); found->isEnabled())
        found->trigger();
}

void UIService::addAction(std::unique_ptr<WNZAction> action)
{
    const auto config = std::find_if(m_table.begin(), m_table.end(),
                                     [&](const ActionConfig& row) { return row.id == action->id(); });
    if (config != m_table.end()) {
        action->setText(config->text.toString());
        action->setIcon(icon(config->icon));
        action->setCommandName(config->command);
    }
    // The command name must be set by now, since hasCommand looks it up. An action without a
    // command is kept but disabled, and the tooltip says why.
    if (!action->hasCommand()) {
        action->setEnabled(false);
        action->setToolTip(QStringLiteral("%1：此功能需要完整的建模平台").arg(action->text()));
    }
    m_actions.push_back(std::move(action));
}

WNZAction* UIService::findAction(const QString& id) const
{
    // The first match wins, so a later action with the same id is stored but not found.
    const auto found = std::find_if(m_actions.begin(), m_actions.end(),
                                    [&](const auto& action) { return action->id() == id; });
    return found == m_actions.end() ? nullptr : found->get();
}

WNZAction* UIService::action(const QString& id)
{
    if (!findAction(id))
        addAction(std::make_unique<HXVAction>(id, this));
    return findAction(id);
}

QDockWidget* UIService::findDockFrame(const QString& name) const
{
    return m_window.findChild<QDockWidget*>(name, Qt::FindDirectChildrenOnly);
}

void UIService::setDockFrameVisible(const QString& name, bool visible)
{
    if (QDockWidget* dock = findDockFrame(name))
        dock->setVisible(visible);
}

void UIService::removeDockFrame(const QString& name)
{
    delete findDockFrame(name);
}

} // namespace host
