/*
 * Selects straight bars of columns by click or by box and paints the selected ones in the plan.
 * Clicks, boxes and painting all take a bar's place from the same function, the centre of the
 * column's footprint plus the bar's offset, so they agree on where a bar is.
 */
#include "BarPicking.h"

#include "Host/rebar/column/Columns.h"
#include "PlanStyle.h"

#include <QPainter>

namespace host {
namespace {

using Bar = ITDRColumnStraightBar;

/// Half the distance between close bars. A click that is less exact means the whole column.
constexpr double kWidestBarTolerance = 60;

QPointF placeOf(Bar bar, const IHXVElementDrawObj* column)
{
    return footprintOf(column).center() + bar.offset();
}

} // namespace

void toggleBarsAt(const IHXVElementDrawObj* column, QPointF point, double tolerance)
{
    std::vector<Bar> bars = straightBarsOf(column);
    // The first bar in reach wins, not the nearest. With a tolerance of 10 a bar of diameter 20 is
    // hit up to 20 mm from its centre.
    const auto hit = std::find_if(bars.begin(), bars.end(), [&](Bar bar) {
        return QLineF(point, placeOf(bar, column)).length() <= tolerance + bar.diameter() / 2;
    });
    if (hit != bars.end() && tolerance <= kWidestBarTolerance)
        bars = {*hit};

    const TDRColumnStraightBarSelUpdate selection;
    // A partly selected column counts as unselected: with 3 of 8 bars selected, the click selects
    // all 8, and the next one clears them.
    const bool selected =
        std::all_of(bars.begin(), bars.end(), [&](Bar bar) { return selection->contains(bar); });
    for (const Bar bar : bars) {
        if (selected)
            selection->remove(bar);
        else
            selection->add(bar);
    }
}

void selectBars(const QList<IHXVElementDrawObj*>& columns, const std::optional<QRectF>& box)
{
    const TDRColumnStraightBarSelUpdate selection;
    for (const IHXVElementDrawObj* column : columns) {
        for (const Bar bar : straightBarsOf(column)) {
            if (!box || box->contains(placeOf(bar, column)))
                selection->add(bar);
        }
    }
}

void paintSelectedBars(const HXVDisplayContext& context, const IHXVFloor& floor)
{
    context.painter.setRenderHint(QPainter::Antialiasing);
    context.painter.setPen(Qt::NoPen);
    context.painter.setBrush(QColor(kSelectionColour));
    for (const Bar* bar : TDRColumnStraightBarManager::instance()->selSet()->bars()) {
        const IHXVElementDrawObj* column =
            context.service->model()->drawObjManager()->findById(bar->ownerId());
        if (!column || column->floorId() != floor.id())
            continue;
        // The fixed 2.5 pixels keep the mark visible when zoomed out: a 20 mm bar at 0.1 pixels to
        // the millimetre gets a radius of 3.5.
        const double radius = bar->diameter() / 2 * context.pixelsPerMillimetre() + 2.5;
        context.painter.drawEllipse(context.toScreen.map(placeOf(*bar, column)), radius, radius);
    }
}

} // namespace host
