#pragma once

#include "host/TDRColumnHoopAnalyzer.h"

namespace host {

/// Replaces the column's hoops and ties. It fails, and leaves them, when its section cannot be read.
HXVResult calculateColumnHoops(ITDRProject& project, IHXVElementDrawObj* column);
/// The same for what the analyzer has calculated.
HXVResult storeColumnHoops(ITDRProject& project, const TDRColumnCalcSBELineBars& hoops);

} // namespace host
