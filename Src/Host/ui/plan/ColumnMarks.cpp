// The straight bars of columns in the plan, and the marks on them and on their columns.

#include "ColumnMarks.h"

#include "Host/rebar/column/Columns.h"
#include "PlanStyle.h"
#include "host/HXVService.h"
#include "host/TDRDisplayUnits.h"

#include <QPainter>

using namespace host;

namespace {

using Bar = ITDRColumnStraightBar;

// In pixels to the millimetre.
constexpr double kSmallestScaleWithBars = 0.03;
// Marks need more room than the bars themselves, so at a scale of 0.05 the bars are drawn without
// their marks.
constexpr double kSmallestScaleWithBarMarks = 0.08;
// Text needs the most room: at this scale bars 200 mm apart lie 50 pixels apart.
constexpr double kSmallestScaleWithDiameters = 0.25;

// These values carry no alpha, and QColor made from a QRgb ignores it, so the colours come out
// opaque.
constexpr QRgb kBarColour = 0x1b1f24;
constexpr QRgb kConnectedColour = 0x2b8a3e;
constexpr QRgb kTopBendColour = 0xd42a2a;
constexpr QRgb kDowelColour = 0x1971c2;
constexpr QRgb kNeighbourColour = 0x9c36b5;

/// Smooth lines of one colour, unfilled, for as long as it lives.
class Ink
{
public:
    Ink(QPainter& painter, QRgb colour, double width = 1)
        : m_painter(painter)
    {
        // Paired with the restore in the destructor, which also undoes a brush or a translation
        // that the drawing code sets in between.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(colour), width));
        painter.setBrush(Qt::NoBrush);
    }
    ~Ink() { m_painter.restore(); }
    // A copy would restore the painter a second time and unbalance its stack of states.
    Q_DISABLE_COPY_MOVE(Ink)

private:
    QPainter& m_painter;
};

/// Calls back with each bar, its place and its radius in pixels, unless the plan is too small to show them.
template <class Draw>
void drawBars(const HXVDisplayContext& context, const IHXVElementDrawObj* column, double smallestScale,
              QRgb colour, Draw draw)
{
    // Returns before the painter is touched. The focus counts too, so a plan out of focus shows
    // neither bars nor marks.
    if (!context.inFocus || context.pixelsPerMillimetre() < smallestScale)
        return;
    const Ink ink(context.painter, colour);
    const QPointF center = footprintOf(column).center();
    // The radius never falls below 1.5 pixels: a 20 mm bar at a scale of 0.08 would have 0.8 and
    // is drawn with 1.5.
    for (const Bar bar : straightBarsOf(column))
        draw(bar, context.toScreen.map(center + bar.offset()),
             std::max(bar.diameter() / 2 * context.pixelsPerMillimetre(), 1.5));
}

bool showsBadges(const HXVDisplayContext& context)
{
    return context.inFocus && context.pixelsPerMillimetre() >= kSmallestScaleWithLabels;
}

} // namespace

void TDRColumnStraightBarDisplayUnit::draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const
{
    drawBars(context, object, kSmallestScaleWithBars, kBarColour, [&](Bar bar, QPointF place, double radius) {
        // Set for each bar, since the two kinds may alternate. The background colour makes a bar
        // look hollow and still covers what was painted beneath it.
        context.painter.setBrush(QColor(bar.isHighPile() ? kBarColour : kPlanBackground));
        context.painter.drawEllipse(place, radius, radius);
    });
}

void TDRColumnStraightBarConnectDisplayUnit::draw(const HXVDisplayContext& context,
                                                  IHXVElementDrawObj* object) const
{
    drawBars(context, object, kSmallestScaleWithBarMarks, kConnectedColour,
             [&](Bar bar, QPointF place, double radius) {
                 // The ring stays clear of the bar at small sizes through its fixed part: a radius
                 // of 4 gives 6.7, and the least radius of 1.5 gives 3.45.
                 if (bar.above())
                     context.painter.drawEllipse(place, radius * 1.3 + 1.5, radius * 1.3 + 1.5);
             });
}

void TDRColumnStraightBarTopBendDisplayUnit::draw(const HXVDisplayContext& context,
                                                  IHXVElementDrawObj* object) const
{
    // The line ends at 0.6 of the bar's offset: a bar 200 mm to the right of the centre gets a
    // line to 120 mm. The end is mapped from millimetres, so the line grows with the scale.
    drawBars(context, object, kSmallestScaleWithBarMarks, kTopBendColour,
             [&](Bar bar, QPointF place, double) {
                 // Towards the middle of the column.
                 if (bar.hasTopBend())
                     context.painter.drawLine(
                         place, context.toScreen.map(footprintOf(object).center() + bar.offset() * 0.6));
             });
}

void TDRColumnStraightBarDowelDisplayUnit::draw(const HXVDisplayContext& context,
                                                IHXVElementDrawObj* object) const
{
    drawBars(context, object, kSmallestScaleWithBarMarks, kDowelColour,
             [&](Bar bar, QPointF place, double radius) {
                 // Half the side of the square. A radius of 4 gives 8.9, which leaves the 6.7 of
                 // the connection ring inside, so a bar can show both marks.
                 const QPointF corner(radius * 1.6 + 2.5, radius * 1.6 + 2.5);
                 if (bar.hasDowelBar())
                     context.painter.drawRect(QRectF(place - corner, place + corner));
             });
}

void TDRColumnStraightBarDiamDisplayUnit::draw(const HXVDisplayContext& context,
                                               IHXVElementDrawObj* object) const
{
    drawBars(context, object, kSmallestScaleWithDiameters, kNameColour,
             [&](Bar bar, QPointF place, double radius) {
                 // On the inner side, where the column's labels are not.
                 const QPointF inward = QLineF({}, {-bar.offset().x(), bar.offset().y()}).unitVector().p2();
                 // The unit vector turns the offset into a direction in pixels. Only x is negated,
                 // because the screen's y axis runs against the plan's. At a radius of 4 the
                 // text's centre lies 23.2 pixels from the bar. The rectangle has no size:
                 // centring without clipping puts the text right on that point.
                 context.painter.drawText(QRectF(place + inward * (radius * 2.3 + 14), QSizeF()),
                                          Qt::AlignCenter | Qt::TextDontClip,
                                          QString::number(bar.diameter()));
             });
}

void TDRColumnFullMrakDisplayUnit::draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const
{
    if (!showsBadges(context) || !isFullyMarked(object))
        return;
    const Ink ink(context.painter, kConnectedColour, 1.8);
    // The points are pixels from the top left corner of the column's box on the screen. All are
    // negative, so the tick stands outside the column, above and to the left, at the same size at
    // every scale.
    const QPolygonF tick({{-12, -7}, {-9, -4}, {-3, -11}});
    context.painter.drawPolyline(tick.translated(context.toScreen.mapRect(footprintOf(object)).topLeft()));
}

void TDRColumnLockMrakDisplayUnit::draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const
{
    if (!showsBadges(context) || !object->isLocked())
        return;
    const Ink ink(context.painter, kSelectionColour, 1.4);
    // Must follow the Ink, whose destructor takes this translation back; otherwise whatever is
    // painted next would be shifted.
    context.painter.translate(context.toScreen.mapRect(footprintOf(object)).bottomLeft());
    context.painter.drawEllipse(QPointF(-8, 7), 2.5, 4);
    // The body spans x from -12.5 to -3.5, centred on the ellipse at -8, and starts at the
    // ellipse's middle. It thus covers the lower half and leaves the upper one as the shackle.
    context.painter.fillRect(QRectF(-12.5, 7, 9, 7), QColor(kSelectionColour));
}

void host::paintNeighbourColumns(const HXVDisplayContext& context, const IHXVFloor& floor, int storeys)
{
    Model& model = Model::of(context.service->model());
    // The viewport is in pixels, so it is mapped back to millimetres to ask only for columns that
    // can be seen.
    const QRectF visible = context.toScreen.inverted().mapRect(QRectF(context.painter.viewport()));
    for (const IHXVElementDrawObj* column :
         columnsIn(model, floorAbove(model, floor.id(), storeys), visible)) {
        const bool selected = context.service->state()->selection()->contains(column);
        context.painter.setPen(QPen(QColor(kNeighbourColour), 1, Qt::DashLine));
        // A default brush paints nothing, so an unselected column is just a dashed outline over
        // this floor's plan.
        context.painter.setBrush(selected ? QBrush(QColor(kSelectionColour)) : QBrush());
        context.painter.drawPolygon(context.toScreen.map(column->shape()->outline()));
        drawBars(context, column, kSmallestScaleWithBarMarks, kNeighbourColour,
                 [&](Bar, QPointF place, double radius) {
                     // Crosses tell these bars from the circles of this floor's own. At the least
                     // radius of 1.5 an arm reaches 3 pixels along each axis.
                     const double arm = radius + 1.5;
                     context.painter.drawLine(place - QPointF(arm, arm), place + QPointF(arm, arm));
                     context.painter.drawLine(place - QPointF(arm, -arm), place + QPointF(arm, -arm));
                 });
    }
}
