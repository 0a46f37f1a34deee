#pragma once

#include "host/TDRColumnOperations.h"

#include <optional>

struct TileJoint
{
    TRBQJointType stored;    ///< JointAsSet when the bar follows the settings
    TRBQJointType byDefault; ///< what the settings give
};

/// The joint of a tile, which goes by its first bar. None when that bar or its two diameters are missing.
std::optional<TileJoint> jointOfTile(IHXVElementDrawObj* column, const TDRColumnDiamChangeData& tile);
