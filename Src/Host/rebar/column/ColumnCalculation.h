#pragma once

#include "host/TDRCalculator.h"
#include "host/TDRModel.h"

namespace host {

/// Replaces the column's longitudinal bars, unless it is locked or not fully marked.
void calculateColumnIn(ITDRBarCommandModel& results, IHXVElementDrawObj* column,
                       const TDRColumnStructFloorHeight& storey);
/// The same, with the storey that the model has for this column. Fails when it is not fully marked.
HXVResult calculateColumn(ITDRProject& project, IHXVElementDrawObj* column);

} // namespace host
