/*
 * Draws the objects of the plan and their labels. The geometry takes its colour and fill from the
 * object's layer, and from selection, focus and display mode; the name goes above the object and
 * the number below it, both through one label routine. Registration gives each layer's element
 * type a builder with fresh display units. Points are mapped to the screen by hand, so pens and
 * gaps are in pixels at every scale.
 */
#include "PlanStyle.h"
#include "host/HXVWidgets.h"
#include "host/TDRDisplayUnits.h"

#include <QPainter>

using namespace host;

namespace {

const PlanLayer& layerOf(const IHXVElementDrawObj* object)
{
    const auto found = std::find_if(
        std::begin(kPlanLayers), std::end(kPlanLayers),
        [type = object->elementType()](const PlanLayer& layer) { return layer.elementType == type; });
    // An element type without a layer falls back to the first one, so the caller always gets a
    // valid reference.
    return found == std::end(kPlanLayers) ? kPlanLayers[0] : *found;
}

QRgb colourOf(IHXVElementDrawObj* object, const PlanLayer& layer)
{
    // Zero stands for no colour of its own, so a column whose property is 0 takes the layer's
    // colour and not black. The property holds red in its lowest byte, where QRgb has blue:
    // 0x0000FF becomes pure red.
    const QRgb tint = isColumnElementType(object) ? object->properties()->intValue(u"FillColor") : 0;
    return tint != 0 ? qRgb(qBlue(tint), qGreen(tint), qRed(tint)) : layer.colour;
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

enum LabelSide { Above, Below };

/// Writes along a bar, a beam or a wall; beside a column; and in the middle of anything else.
void drawLabel(const HXVDisplayContext& context, IHXVElementDrawObj* object, const QString& text,
               LabelSide side, QRgb colour)
{
    if (text.isEmpty())
        return;
    constexpr double kGap = 2;
    const QLineF bar = barLineOf(object);
    const QLineF axis = context.toScreen.map(bar.isNull() ? object->shape()->line() : bar);
    const QRectF box = context.toScreen.map(object->shape()->outline()).boundingRect();
    const QFontMetricsF metrics(context.painter.font());

    QTransform place;
    // Text is placed by its base line. Above, the descent is taken off so that the lowest strokes
    // end 2 pixels from the axis; below, the ascent is added so that the tallest ones begin there.
    QPointF start(-metrics.horizontalAdvance(text) / 2,
                  side == Above ? -kGap - metrics.descent() : kGap + metrics.ascent());
    if (!axis.isNull()) {
        // Both directions of a line give the same label: 30 and 210 degrees both turn it by -30.
        // Beyond the vertical it is turned the other way so that it is not upside down: 150 gives
        // 30. The extra half degree keeps nearly vertical lines, such as 90.2, reading upwards
        // like vertical ones.
        const double angle = std::fmod(axis.angle(), 180);
        place.translate(axis.center().x(), axis.center().y()).rotate(angle > 90.5 ? 180 - angle : -angle);
        // Measured on the screen from the outline's first corner to the start of the axis, so it
        // relies on the outline beginning beside that end. It pushes the label out past the edge;
        // a bar has no width to clear.
        const double halfWidth =
            bar.isNull()
                ? QLineF(context.toScreen.map(object->shape()->outline().value(0)), axis.p1()).length()
                : 0;
        start.ry() += side == Above ? -halfWidth : halfWidth;
    } else if (isColumnElementType(object)) {
        // The label starts at the right edge of the box, so it is no longer centred and only the
        // gap remains in x.
        place.translate(box.right(), side == Above ? box.top() : box.bottom());
        start.setX(kGap);
    } else {
        place.translate(box.center().x(), box.center().y());
    }

    context.painter.setPen(QColor(colour));
    context.painter.setTransform(place);
    context.painter.drawText(start, text);
    context.painter.resetTransform();
}

bool showsLabels(const HXVDisplayContext& context)
{
    return context.inFocus && context.pixelsPerMillimetre() >= kSmallestScaleWithLabels;
}

} // namespace

void HXVGeometryDisplayUnit::draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const
{
    const PlanLayer& layer = layerOf(object);
    const QColor colour(context.selected ? kSelectionColour : colourOf(object, layer));
    // A selected object stays at full strength even when the plan is out of focus.
    const bool prominent = context.inFocus || context.selected;
    QPainter& painter = context.painter;

    if (const QLineF bar = barLineOf(object); !bar.isNull()) {
        painter.setPen(QPen(withAlpha(colour, 120), 1, Qt::DashLine));
        // The range goes first, faint and dashed, so that the bar itself lies on top of it.
        if (const QLineF range = object->shape()->line(); !range.isNull())
            painter.drawLine(context.toScreen.map(range));
        painter.setPen(QPen(colour, context.selected ? 3 : 1.5));
        painter.drawLine(context.toScreen.map(bar));
        return;
    }

    // A selected object is filled even in wireframe, so the selection stays visible.
    const bool hollow = context.displayMode == HXVDisplayMode::Wireframe && !context.selected;
    // With a layer alpha of 60, a selected object gets 90, one in focus 60 and any other 30.
    const int fillAlpha =
        context.selected ? std::max(layer.fillAlpha, 90) : layer.fillAlpha / (prominent ? 1 : 2);
    painter.setPen(QPen(withAlpha(colour, prominent ? 255 : 130), 1));
    // A hollow column still hides the beams that run into it.
    painter.setBrush(!hollow                       ? QBrush(withAlpha(colour, fillAlpha))
                     : isColumnElementType(object) ? QBrush(QColor(kPlanBackground))
                                                   : QBrush());
    painter.drawPolygon(context.toScreen.map(object->shape()->outline()));
}

void TDRColumnDisplayUnit::draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const
{
    // Goes first, since the cross below is drawn with the pen that this call leaves on the painter
    // and so matches the outline.
    HXVGeometryDisplayUnit::draw(context, object);
    if (m_isInclined(object)) {
        const QRectF box = context.toScreen.map(object->shape()->outline()).boundingRect();
        context.painter.drawLine(box.topLeft(), box.bottomRight());
        context.painter.drawLine(box.bottomLeft(), box.topRight());
    }
}

void CVKEdoNameDisplayUnit::draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const
{
    if (showsLabels(context))
        drawLabel(context, object, object->element()->name(), Above, kNameColour);
}

void TDREdoNumberDisplayUnit::draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const
{
    // The number of a chain is that of its first object.
    if (showsLabels(context))
        drawLabel(context, object, object->firstOwner()->properties()->stringValue(u"CodeNumber"), Below,
                  kNumberColour);
}

void HXVComponentPluginMgr::registerDisplayBuilders(HXVDisplayManager* displays, IHXVProject* project) const
{
    for (const PlanLayer& layer : kPlanLayers) {
        // Made anew for each layer, because the builder takes ownership of the units.
        HXVDisplayUnits units;
        units.push_back(std::make_unique<HXVGeometryDisplayUnit>(HXVDisplayUnitOption::Plan));
        units.push_back(std::make_unique<TDREdoNumberDisplayUnit>(HXVDisplayUnitOption::Plan));
        HXVDisplayBuilderInit init{0, std::make_unique<CVKEdoNameDisplayUnit>(HXVDisplayUnitOption::Plan),
                                   nullptr};
        displays->registerBuilder(layer.elementType, std::make_unique<HXVDisplayBuilderEx>(
                                                         project, std::move(init), std::move(units)));
    }
}
