#pragma once

#include "host/HXVService.h"

/// Has the user pick columns in the model view. Such a pick that is still running ends first.
inline void startColumnPick(IHXVService* service,
                            const std::function<void(std::vector<IHXVElementDrawObj*>&)>& picked)
{
    constexpr char kCommand[] = "TDRCMD_EDIT_COLUMNSELECT";
    constexpr int kMode = 12;

    IHXVCommandManager* commands = service->commandManager();
    if (commands->runningCommandName() == kCommand)
        commands->endRunningCommand();
    commands->runCommand(kCommand, {picked}, kMode);
}
