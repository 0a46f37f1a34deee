#pragma once

#include "host/HXVService.h"

#include <QRectF>

namespace host {

/// The part of the plan that the floor's objects cover, in millimetres.
QRectF extentOf(const IHXVFloor& floor);

/// Draws what can be seen of the floor in `viewport`, layer by layer, with the registered display builders.
void paintFloor(HXVDisplayContext context, const IHXVFloor& floor, int focusType, const QRect& viewport);

} // namespace host
