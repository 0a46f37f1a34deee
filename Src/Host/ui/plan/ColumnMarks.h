#pragma once

#include "host/ViewCore.h"

class IHXVFloor;

namespace host {

/// Sketches the columns of the floor so many storeys above this one, with their straight bars.
void paintNeighbourColumns(const HXVDisplayContext& context, const IHXVFloor& floor, int storeys);

} // namespace host
