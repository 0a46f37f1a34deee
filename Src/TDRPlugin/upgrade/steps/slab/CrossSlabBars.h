#pragma once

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

/// The ids in a text of "id,x;" items.
QStringList parseReinforcementInfo(const QString& text);
