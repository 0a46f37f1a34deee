#pragma once

#include "host/HXVGeometry.h"
#include "host/KSTW.h"

#include <QStringList>

/// The "Type" of a slab bar that is drawn across several slabs. This product does not keep such bars.
constexpr int kCrossSlabBar = 1;

enum class CrossSlabBarIds {
    New, ///< and the old ids are handed on, for their calculated bars to be removed
    Keep
};

/// Makes negative reinforcement in the target out of each cross-slab bar of the source, and takes the bar off
/// the lists of the slabs that it crossed.
void transCrossSlabBarsToNegReinforcement(vtx::CDatabase* target, vtx::CDatabase* source,
                                          CrossSlabBarIds ids);

/// The line of a cross-slab bar, when it can be read. A bar without one cannot be converted.
std::optional<vtx::CCurve2d> crossSlabBarCurve(HXVDBRecord bar);

/// The ids in a text of "id,x;" items.
QStringList parseReinforcementInfo(const QString& text);
