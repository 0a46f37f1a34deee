/*
 * Gives the two ends of each straight bar a mark: a connection to a bar of a neighbouring column,
 * or else a top bend or dowel bar. Marking is additive, so ends that already have a mark stay as
 * they are, and clearMark has to run first for a fresh start. A connection is made from the lower
 * bar with connectUp and undone there with disconnectUp, which is why foot ends are handled
 * through the bar below.
 */
#include "Columns.h"
#include "Host/store/Records.h"

using namespace host;

namespace {

using Bar = ITDRColumnStraightBar;

/// The bars of neighbouring columns whose facing ends are not marked yet.
class FreeBars
{
public:
    FreeBars(const QList<IHXVElementDrawObj*>& columns, bool (Bar::*isMarked)() const)
    {
        for (const IHXVElementDrawObj* column : columns) {
            const QPointF center = footprintOf(column).center();
            // Offsets are relative to the column's centre, so the centre is added to compare bars
            // of different columns in the plan.
            for (const Bar bar : straightBarsOf(column)) {
                if (!(bar.*isMarked)())
                    m_bars.push_back({bar, center + bar.offset()});
            }
        }
    }

    /// False when none lies within the range.
    Bar takeNearest(QPointF place, double range)
    {
        // With a range of 50, bars at 30 and 45 give the one at 30, while a single bar at 60 gives
        // none.
        const auto distance = [place](const Placed& other) { return QLineF(place, other.place).length(); };
        const auto nearest =
            std::min_element(m_bars.begin(), m_bars.end(),
                             [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
        if (nearest == m_bars.end() || distance(*nearest) > range + vtx::g_DistEpsilon)
            return Bar();
        const Bar bar = nearest->bar;
        // A taken bar leaves the list, so two bars of the column cannot connect to the same
        // neighbour. Earlier bars therefore choose first.
        m_bars.erase(nearest);
        return bar;
    }

private:
    struct Placed
    {
        Bar bar;
        QPointF place;
    };
    std::vector<Placed> m_bars;
};

void markColumn(const IHXVElementDrawObj* column, double connectRange)
{
    // Gathered anew for each column, so that ends marked while handling an earlier column are no
    // longer on offer.
    FreeBars upper(TDRColumnCommon::findUpperColumn(column), &Bar::isFootMarked);
    FreeBars lower(TDRColumnCommon::findDownColumn(column), &Bar::isTopMarked);
    const QPointF center = footprintOf(column).center();
    for (const Bar bar : straightBarsOf(column)) {
        const QPointF place = center + bar.offset();
        if (!bar.isTopMarked()) {
            if (const Bar next = upper.takeNearest(place, connectRange))
                bar.connectUp(next);
            else
                bar.setTopBend(true);
        }
        if (!bar.isFootMarked()) {
            if (const Bar previous = lower.takeNearest(place, connectRange))
                previous.connectUp(bar);
            else
                bar.setDowelBar(true);
        }
    }
}

} // namespace

void host::clearMarks(Bar bar)
{
    bar.setTopBend(false);
    bar.setDowelBar(false);
    bar.disconnectUp();
    // The lower bar holds the link, so the foot is freed through it.
    bar.below().disconnectUp();
}

void TDRColumnStraightBarAutoMarkOperation::autoMark(double connectRange,
                                                     const QList<IHXVElementDrawObj*>& columns)
{
    for (const IHXVElementDrawObj* column : columns) {
        if (!column->isLocked())
            markColumn(column, connectRange);
    }
}

void TDRColumnStraightBarAutoMarkOperation::clearMark(const QList<IHXVElementDrawObj*>& columns)
{
    for (const IHXVElementDrawObj* column : columns) {
        if (column->isLocked())
            continue;
        // A connection is a mark of both its bars.
        const auto isLocked = [&](Bar other) {
            const IHXVElementDrawObj* owner = Model::of(column).drawObjs().findById(other.ownerId());
            return owner && owner->isLocked();
        };
        for (const Bar bar : straightBarsOf(column)) {
            bar.setTopBend(false);
            bar.setDowelBar(false);
            // A connection to a bar in a locked column stays, since cutting it would also change
            // the mark of the locked bar.
            if (const Bar upper = bar.above(); upper && !isLocked(upper))
                bar.disconnectUp();
            if (const Bar lower = bar.below(); lower && !isLocked(lower))
                lower.disconnectUp();
        }
    }
}

EnStraightBarMarkState TDRColumnCommon::judgeColumnMarkedState(const IHXVElementDrawObj* column)
{
    const std::vector<Bar> bars = straightBarsOf(column);
    size_t markedEnds = 0;
    for (const Bar bar : bars)
        markedEnds += bar.isTopMarked() + bar.isFootMarked();
    // Must come before the comparison below: a column without bars has 0 of 0 ends and would
    // otherwise count as fully marked. With 8 bars, 16 marked ends are full and 1 to 15 are
    // partial.
    if (markedEnds == 0)
        return EnStraightBarMarkState::Unmarked;
    return markedEnds == 2 * bars.size() ? EnStraightBarMarkState::FullyMarked
                                         : EnStraightBarMarkState::PartlyMarked;
}
