#pragma once

// What narrows the numbering picks.

#include "PickCommands.h"

namespace host {

/// By the direction and the sub-types that the callbacks give. A chain goes by its first object.
bool isWantedBeam(IHXVElementDrawObj* beam, const PickCommand::Running& running);
/// By the direction that the mode gives.
bool isWantedBar(IHXVElementDrawObj* bars, const PickCommand::Running& running);

} // namespace host
