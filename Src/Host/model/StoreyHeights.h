#pragma once

// A storey's height, and what belongs to its top. Shared by the floor settings window and the import of the
// BIM host's model, so that a storey grows or shrinks the same way whoever changes it.

#include "host/ZNModel.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace host {

/// An elevation closer than half a millimetre to a level counts as at it.
constexpr double kLevelTolerance = 0.5;

/// New heights of storeys, by the id of their floor.
using StoreyHeights = QHash<qint64, double>;

/// A storey that cannot take its new height, with the lowest height that it can take.
struct TooLowStorey
{
    /// What the height would do to a member.
    enum Harm {
        HungBelowBase,    ///< one that hangs from the top would reach below the storey's base
        StandsUpsideDown, ///< a column or wall that stands halfway up would get its top at or below its foot
        StaysAboveTop,    ///< a member that keeps its place, such as a lintel, would reach above the top
    };

    const IHXVFloor* floor;
    double lowestHeight;
    Harm harm = HungBelowBase;

    /// What the user is told.
    QString text() const;
};

/// Where each storey will stand, by the id of its floor, once `setStoreyHeights` has given them these
/// heights.
QHash<qint64, double> basesAfter(IHXVModel* model, const StoreyHeights& heights);

/// Gives the storeys their new heights. In each region the floors above a storey that grows or shrinks go up
/// or down with its top, and what belongs to the top keeps to it:
/// - a beam or slab that reaches into the band of the beams and slabs at the top (from the top down to the
///   foot of the deepest that stood there, so a sunken slab or beam too) moves with the top, keeping its
///   depth and its distance from the top, and so does whatever stands on the top;
/// - a column or wall whose top stood at the top of its storey or of one above follows that top;
/// - another member at the top is stretched when it stands on the base, and moves when it hangs.
/// What stands lower, such as a lintel or a ground beam, keeps its place. Changes nothing, and gives the
/// lowest such storey, when a member that hangs from a top would come to reach below its storey's base, a
/// column or wall that follows a top would come to have it at or below its foot, or a member that keeps its
/// place would come to reach above the top.
/// Objects of `placedAnew` are left to the caller, which places them itself; where they stood still makes
/// the band.
std::optional<TooLowStorey> setStoreyHeights(IHXVModel* model, const StoreyHeights& heights,
                                             const QSet<qint64>& placedAnew = {});

} // namespace host
