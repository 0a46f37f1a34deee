#pragma once

#include "host/TDRCalculator.h"
#include "host/TDRModel.h"

namespace host {

/// Replaces the column's longitudinal bars, unless it is locked. Fails, and keeps the old ones, when it is
/// not fully marked or is too short for its joints.
HXVResult calculateColumnIn(ITDRBarCommandModel& results, IHXVElementDrawObj* column,
                            const TDRColumnStructFloorHeight& storey);
/// The same, with the storey that the model has for this column.
HXVResult calculateColumn(ITDRProject& project, IHXVElementDrawObj* column);

} // namespace host
