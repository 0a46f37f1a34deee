#pragma once

#include "host/HXVService.h"

namespace host {

/// Knows which interactive command is running. What a command lets the user do is up to the view, which
/// hears of each change through HXVNotice::RunningCommandChanged.
class CommandManager final : public IHXVCommandManager
{
public:
    struct Command
    {
        QString name = "ZNCMD_DEFAULT";
        HXVPickCallbacks callbacks = {};
        int mode = 0;
    };

    explicit CommandManager(const HXVObserverList& observers)
        : m_observers(observers)
    {
    }

    static CommandManager& of(const IHXVService* service)
    {
        return static_cast<CommandManager&>(*service->commandManager());
    }

    void runCommand(const QString& name, const HXVPickCallbacks& callbacks, int mode) override;
    QString runningCommandName() const override { return m_running.name; }
    void interruptCommand(Interruption how) override;

    const Command& running() const { return m_running; }

private:
    const HXVObserverList& m_observers;
    Command m_running;
};

} // namespace host
