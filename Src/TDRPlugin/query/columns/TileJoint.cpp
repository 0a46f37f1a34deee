/*
 * Finds the joint type stored with a tile's first bar and the one that the settings give for the
 * same bar. jointOfTile looks up the bar and its two diameters, and returns nothing at the first
 * that is missing. decidingDiameter then settles which of the two diameters the settings are asked
 * about.
 */
#include "TileJoint.h"

#include "host/Geometry.h"
#include "host/TDRCalculator.h"

#include <cmath>

namespace {

double decidingDiameter(IHXVElementDrawObj* column, double lower, double upper)
{
    if (std::abs(lower - TDRColumnStraightBarCommon::s_dDiamOfDowelBarAnchor) <= 1.0)
        return lower;
    const int rule =
        TDRColumnCalcSettingService(column).getValueByCalcID(TDRCalcParam::JointDiameter).toInt();
    const bool upperIsThicker = upper - lower > vtx::g_DistEpsilon;
    // With lower 20 and upper 25, Thicker gives 25 and Thinner 20. With lower 25 and upper 20,
    // only Thinner picks the upper one. A rule that is neither gives lower.
    return rule == (upperIsThicker ? TDRJointDiameter::Thicker : TDRJointDiameter::Thinner) ? upper : lower;
}

} // namespace

std::optional<TileJoint> jointOfTile(IHXVElementDrawObj* column, const TDRColumnDiamChangeData& tile)
{
    // first() needs a non-empty list, so this test must come before the lookup.
    if (!column || tile.m_barIds.isEmpty())
        return {};
    const ITDRColumnStraightBar* bar = TDRColumnStraightBarManager::instance()->find(tile.m_barIds.first());
    if (!bar)
        return {};
    const std::vector<double> diameters =
        TDRColumnStraightBarCommon::realUpLowerFloorStraightBarDiamVector(bar);
    if (diameters.size() < 2)
        return {};
    const double diameter = decidingDiameter(column, diameters[0], diameters[1]);
    return TileJoint{bar->jointType(), TDRJointSettingParser(column).getJointType(bar->barLevel(), diameter)};
}
