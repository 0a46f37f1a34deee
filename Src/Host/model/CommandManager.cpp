/*
 * Keeps the running command and announces its start and its interruption to the observers.
 */
#include "CommandManager.h"

namespace host {

void CommandManager::runCommand(const QString& name, const HXVPickCallbacks& callbacks, int mode)
{
    m_running = {name, callbacks, mode};
    m_observers.notify(HXVNotice::RunningCommandChanged, this);
}

void CommandManager::interruptCommand(Interruption how)
{
    // The state is reset before observers and callbacks run, so that a callback may start a new
    // command without having it wiped.
    const Command interrupted = std::exchange(m_running, {});
    // The default command was running already, so there is nothing to interrupt or announce.
    if (interrupted.name == m_running.name)
        return;
    m_observers.notify(HXVNotice::RunningCommandChanged, this);

    std::vector<IHXVElementDrawObj*> nothing;
    if (how == AsIfEscape && interrupted.callbacks.picked)
        interrupted.callbacks.picked(nothing);
    std::vector<ITDRColumnStraightBar*> noBars;
    if (how == AsIfEscape && interrupted.callbacks.pickedBars)
        interrupted.callbacks.pickedBars(noBars);
}

} // namespace host
