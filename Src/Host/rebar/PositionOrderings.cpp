/*
 * Orders drawing objects by the midpoint of their line: in rows from the top, in columns from the
 * left, or by the direction of each line. The comparisons and the sort key all rest on placeOf(),
 * with the id deciding between equal places, so the result does not depend on the order of the
 * input.
 */
#include "host/PositionOrderings.h"

#include <cmath>

namespace {

constexpr double kTanOneDegree = 0.017455;

QLineF lineOf(const IHXVElementDrawObj* object)
{
    const QLineF bar = vtx::lineFromStream(object->record().getStream(u"CurveData"));
    return bar.isNull() ? object->shape()->line() : bar;
}

// Allows about one degree: over a dx of 1000, a dy of up to 17.455 passes. A line without length
// passes too.
bool runsAlongX(const QLineF& line)
{
    return std::abs(line.dy()) <= kTanOneDegree * std::abs(line.dx());
}

enum class Rule { Rows, Columns, ByDirection };

/// Rounded to millimetres, since comparing with a tolerance would not be transitive.
std::tuple<bool, double, double> placeOf(const IHXVElementDrawObj* object, Rule rule)
{
    const QLineF line = lineOf(object);
    const double fromLeft = std::round(line.center().x());
    const double fromTop = -std::round(line.center().y());
    // Since false sorts before true, ByDirection puts all lines along x first, row by row, and the
    // others after them, column by column. In rows, a midpoint at (500, 3000) gives (-3000, 500)
    // and precedes one at (100, 2000).
    if (rule == Rule::Rows || (rule == Rule::ByDirection && runsAlongX(line)))
        return {false, fromTop, fromLeft};
    return {true, fromLeft, fromTop};
}

bool comesBefore(const IHXVElementDrawObj* a, const IHXVElementDrawObj* b, Rule rule)
{
    const auto placeOfA = placeOf(a, rule);
    const auto placeOfB = placeOf(b, rule);
    return placeOfA != placeOfB ? placeOfA < placeOfB : a->id() < b->id();
}

} // namespace

bool TDRBeamDataSort::isXDir(IHXVElementDrawObj* object)
{
    return runsAlongX(lineOf(object));
}

bool TDRBeamDataSort::isYDir(IHXVElementDrawObj* object)
{
    // The normal is the line turned by 90 degrees, so the same tolerance applies around the y
    // axis.
    return runsAlongX(lineOf(object).normalVector());
}

bool TDRBeamDataSort::compareEdoByPostionX(IHXVElementDrawObj* a, IHXVElementDrawObj* b)
{
    return comesBefore(a, b, Rule::Rows);
}

bool TDRBeamDataSort::compareEdoByPostionY(IHXVElementDrawObj* a, IHXVElementDrawObj* b)
{
    return comesBefore(a, b, Rule::Columns);
}

bool TDRBeamDataSort::compareEdoByPostionOther(IHXVElementDrawObj* a, IHXVElementDrawObj* b)
{
    return comesBefore(a, b, Rule::ByDirection);
}

TDRBeamDataSort::Place TDRBeamDataSort::placeOther(const IHXVElementDrawObj* object)
{
    return std::tuple_cat(placeOf(object, Rule::ByDirection), std::tuple(object->id()));
}

void TDRNegReinforcementDataSort::sortEdoByDefaultRule(QList<IHXVElementDrawObj*>& bars, ITDRProject*)
{
    std::stable_sort(bars.begin(), bars.end(), TDRBeamDataSort::compareEdoByPostionOther);
}
