/*
 * Decides which display units draw a column and hands them to a builder that owns them.
 * createColumnDisplayBuilder collects the units in a fixed order: the body, then the straight
 * bars, then the marks. Only the body and the name differ between the two kinds of column.
 * isInclinedColumn is not called here but passed to the body units of the main kind as a function.
 */
#include "ColumnDisplayBuilders.h"

#include "host/TDRDisplayUnits.h"
#include "host/ZNModel.h"

#include <limits>

namespace {

constexpr quint32 kPlanMask = 0x60020101;
constexpr quint32 kNameMask = 0x8000ffff;
// The body has a unit for each kind of view.
constexpr quint32 kBodyMasks[] = {kPlanMask, 0x400e0202, 0x60021010, 0x400e3020};

constexpr int kBarEnds = 2;
constexpr int kSegmentsPerEnd = 5;

// The comma fold adds the units in the order of the template arguments. Each type needs a
// constructor that takes just the mask.
template <class... Units>
void addPlanUnits(HXVDisplayUnits& units)
{
    (units.push_back(std::make_unique<Units>(kPlanMask)), ...);
}

void addBarUnits(HXVDisplayUnits& units)
{
    addPlanUnits<TDRColumnStraightBarDisplayUnit, TDRColumnStraightBarConnectDisplayUnit,
                 TDRColumnStraightBarTopBendDisplayUnit, TDRColumnStraightBarDowelDisplayUnit,
                 TDRColumnStraightBarDiamDisplayUnit, TDRColumnStraightBarUpDiamDisplayUnit,
                 TDRColumnStraightBarDownDiamDisplayUnit, TDRColumnStraightBarDowelAnchorDisplayUnit,
                 TDRColumnStraightBarPileStateChangedDisplayUnit, TDRColumnStraightBarPostionNoDisplayUnit>(
        units);
    for (int end = 0; end < kBarEnds; ++end)
        units.push_back(std::make_unique<TDRColumnStraightBarBreakLengthDisplayUnit>(end, kPlanMask));
    // Ten units: segments 0 to 4 for end 0, then the same for end 1. They need more than a mask,
    // so addPlanUnits cannot make them.
    for (int end = 0; end < kBarEnds; ++end) {
        for (int segment = 0; segment < kSegmentsPerEnd; ++segment)
            units.push_back(
                std::make_unique<TDRColumnStraightBarDetailLengthDisplayUnit>(end, segment, kPlanMask));
    }
}

} // namespace

bool isInclinedColumn(IHXVElementDrawObj* column)
{
    // A column whose shape is of another type counts as not inclined.
    const auto* solid = dynamic_cast<const IHXVPointSolidShape*>(column->shape());
    if (!solid)
        return false;

    // The direction is given in the axes of the placement, so it has to be turned into world axes
    // before it is compared with the vertical. The origin of the placement plays no part.
    const vtx::CVector3d local = solid->direction();
    const vtx::CCoordinates3d axes = solid->placement();
    // Gives one world coordinate, chosen by a pointer to member: passing x sums the x parts of the
    // three axes, weighted by the local direction.
    const auto world = [&](double vtx::CVector3d::*component) {
        return local.x * (axes.x.*component) + local.y * (axes.y.*component) + local.z * (axes.z.*component);
    };
    const vtx::CVector3d d{world(&vtx::CVector3d::x), world(&vtx::CVector3d::y), world(&vtx::CVector3d::z)};

    // The cross product with the vertical is the horizontal part.
    constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
    const double horizontal = d.x * d.x + d.y * d.y;
    // Both sides are squares, which avoids a root, and the limit grows with the length, so the
    // direction need not be normalised. (0, 0, 3) gives 0 on the left and is not inclined; (0.3,
    // 0, 3) gives 0.09 against about 4.5e-31 and is. A zero direction compares 0 with 0 and is not
    // inclined.
    return horizontal > (horizontal + d.z * d.z) * kEpsilon * kEpsilon;
}

std::unique_ptr<HXVDisplayBuilderEx> createColumnDisplayBuilder(IHXVProject* project, int elementType)
{
    // An element type other than Column gets the units of the second kind; there is no failing
    // case.
    const bool isMainKind = elementType == TElementType::Column;

    HXVDisplayUnits units;
    for (const quint32 mask : kBodyMasks) {
        if (isMainKind)
            units.push_back(std::make_unique<TDRColumnDisplayUnit>(isInclinedColumn, mask));
        else
            units.push_back(std::make_unique<CVKGeoDisplayUnitForBarLine3D>(mask));
    }
    addBarUnits(units);
    addPlanUnits<TDRColumnLockMrakDisplayUnit, TDRColumnFullMrakDisplayUnit,
                 TDRColumnBottomLeftPileStateMrakDisplayUnit, TDRColumnPileStateCopyMrakDisplayUnit,
                 TDRColumnStraightClassificationMrakDisplayUnit, TDRColumnHoopClassificationMrakDisplayUnit,
                 TDRColumnNumberDisplayUnit>(units);

    auto nameUnit = isMainKind ? std::make_unique<CVKColumnNameDisplayUnit>(kNameMask)
                               : std::make_unique<CVKEdoNameDisplayUnit>(kNameMask);
    // The moves empty nameUnit and units, so neither may be used after its own move.
    HXVDisplayBuilderInit init{0, std::move(nameUnit), std::make_unique<HXVSnapDisplayUnit>(), 1};
    return std::make_unique<HXVDisplayBuilderEx>(project, std::move(init), std::move(units));
}
