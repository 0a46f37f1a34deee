#pragma once

// Picking the straight bars of columns in the plan. Places are in millimetres.

#include "host/HXVService.h"

#include <optional>

namespace host {

/// Selects or unselects the bar at the point. Where there is none, or the plan is too small to tell the bars
/// apart, all bars of the column.
void toggleBarsAt(const IHXVElementDrawObj* column, QPointF point, double tolerance);
/// Adds the bars of the columns to the selection; with a box, those in it.
void selectBars(const QList<IHXVElementDrawObj*>& columns, const std::optional<QRectF>& box = {});
void paintSelectedBars(const HXVDisplayContext& context, const IHXVFloor& floor);

} // namespace host
