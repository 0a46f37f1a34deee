// What a straight bar meets at its two ends.

#include "Columns.h"
#include "host/TDRCalculator.h"

using namespace host;

namespace {

using Bar = ITDRColumnStraightBar;

Bar* managed(Bar bar)
{
    // The bar is a local value, so a pointer to it would dangle. The manager's object with the
    // same id is given instead, and null when there is no neighbour.
    return bar ? TDRColumnStraightBarManager::instance()->find(bar.id()) : nullptr;
}

} // namespace

double Bar::realDiameter() const
{
    const Bar upper = above();
    // A bar of 25 under one of 20 gives 25 by this floor, 20 by the upper floor and 25 by the
    // remaining mode, which takes the thicker.
    if (!upper || diamDiffMode() == DiamOfThisFloor)
        return diameter();
    // This asks for the plain diameter of the upper bar, not its real one, so the search ends one
    // storey up.
    return diamDiffMode() == DiamOfUpperFloor ? upper.diameter() : std::max(diameter(), upper.diameter());
}

double host::lowerDiameter(Bar bar)
{
    // The real diameter of the lower bar may already follow this bar, depending on the mode set
    // there.
    if (const Bar lower = bar.below())
        return lower.realDiameter();
    return bar.hasDowelBar() ? bar.realDiameter() : TDRColumnStraightBarCommon::s_dDiamOfDowelBarAnchor;
}

TRBQJointType host::jointTypeAsSet(IHXVElementDrawObj* column, Bar bar)
{
    double diameter = lowerDiameter(bar);
    // The rule has a say only where a marked foot joins two thicknesses. With 20 below and 25
    // here, Thinner looks up the joint for 20 and Thicker for 25; another value leaves the lower
    // diameter.
    if (const double own = bar.realDiameter(); own != diameter && bar.isFootMarked()) {
        const int rule =
            TDRColumnCalcSettingService(column).getValueByCalcID(TDRCalcParam::JointDiameter).toInt();
        if (rule == TDRJointDiameter::Thinner)
            diameter = std::min(diameter, own);
        else if (rule == TDRJointDiameter::Thicker)
            diameter = std::max(diameter, own);
    }
    return TDRJointSettingParser(column).getJointType(bar.barLevel(), diameter);
}

Bar* TDRColumnStraightBarCommon::upStraightBar(const Bar* bar)
{
    return managed(bar->above());
}

Bar* TDRColumnStraightBarCommon::downStraightBar(const Bar* bar)
{
    return managed(bar->below());
}

std::vector<double> TDRColumnStraightBarCommon::realUpLowerFloorStraightBarDiamVector(const Bar* bar)
{
    if (bar->diameter() <= 0)
        return {};
    // An unmarked foot is taken to get a dowel, whose diameter is the bar's own.
    return {(bar->below() ? bar->below() : *bar).realDiameter(), bar->realDiameter()};
}

EnColumnMarkedState TDRColumnCommon::judgeColumnMarkedAllState(const IHXVElementDrawObj* column)
{
    using State = EnColumnMarkedState;
    // By tops, then by feet: none, some or all of them.
    constexpr State kStates[3][3] = {{State::None, State::UNDP, State::UNDF},
                                     {State::UPDN, State::UPDP, State::UPDF},
                                     {State::UFDN, State::UFDP, State::All}};
    const std::vector<Bar> bars = straightBarsOf(column);
    // Gives 0 for none, 1 for some and 2 for all, as an index into the table. All tops and some
    // feet give kStates[2][1], which is UFDP; a column without bars gives None.
    const auto share = [&](bool (Bar::*isMarked)() const) {
        const size_t marked = std::count_if(bars.begin(), bars.end(), std::mem_fn(isMarked));
        return marked == 0 ? 0 : marked < bars.size() ? 1 : 2;
    };
    return kStates[share(&Bar::isTopMarked)][share(&Bar::isFootMarked)];
}

bool TDRColumnCommon::isColumnLeftBottomIsHighPile(const IHXVElementDrawObj* column)
{
    const std::vector<Bar> bars = straightBarsOf(column);
    // The smallest sum of the offsets wins: (-200, -200) gives -400 and beats (200, -200) with 0.
    // On a tie the bar created first is taken.
    const auto corner = std::min_element(bars.begin(), bars.end(), [](Bar a, Bar b) {
        return a.offset().x() + a.offset().y() < b.offset().x() + b.offset().y();
    });
    return corner != bars.end() && corner->isHighPile();
}
