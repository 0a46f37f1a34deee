#pragma once

#include "host/ViewCore.h"

/// Whether the column's axis is not parallel to the vertical.
bool isInclinedColumn(IHXVElementDrawObj* column);

/// The display builder for either kind of column: its body, its straight bars and their marks.
std::unique_ptr<HXVDisplayBuilderEx> createColumnDisplayBuilder(IHXVProject* project, int elementType);
