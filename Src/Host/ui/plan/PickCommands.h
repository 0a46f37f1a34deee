#pragma once

#include "Host/model/CommandManager.h"

namespace host {

/// An interactive command that lets the user pick drawn objects.
struct PickCommand
{
    using Running = CommandManager::Command;
    enum Target { Objects, ObjectsOfUpperFloor, BeamsOfBothKinds, StraightBars };

    QStringView name;
    /// What can be picked, unless the command's callbacks name another type. In the context of foundation
    /// beams, a pick of beams takes those.
    int elementType;
    /// Set for a numbering pick, which runs until Esc, and makes each delivery an undo entry of this name.
    QStringView undoName = {};
    /// Narrows the pick further.
    bool (*accepts)(IHXVElementDrawObj* object, const Running& running) = nullptr;
    Target target = Objects;
};

/// Null for a name that is no pick.
const PickCommand* findPickCommand(QStringView name);

} // namespace host
