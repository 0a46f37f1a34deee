/*
 * Measures and draws a floor by walking kPlanLayers from the bottom up, so that later layers cover
 * earlier ones.
 */
#include "PlanPainter.h"

#include "PlanStyle.h"

namespace host {
namespace {

/// Never empty, since Qt's rectangles neither meet nor unite when they are.
QRectF planBoxOf(const IHXVElementDrawObj* object)
{
    // Adds 1 mm on each side, so even a box without width becomes 2 mm wide.
    const vtx::CBox3d box = object->shape()->box();
    return QRectF(QPointF(box.min.x, box.min.y), QPointF(box.max.x, box.max.y)).adjusted(-1, -1, 1, 1);
}

void drawUnit(const HXVDisplayUnit* unit, const HXVDisplayContext& context, IHXVElementDrawObj* object)
{
    // A builder may lack a name unit, hence the null check.
    if (unit && (unit->mask() & HXVDisplayUnitOption::Plan))
        unit->draw(context, object);
}

} // namespace

QRectF extentOf(const IHXVFloor& floor)
{
    // Stays null for a floor without objects, which PlanView::frame() takes as a reason to keep
    // its scale. Layers shown only in focus are left out, so the extent does not depend on what
    // the user works on.
    QRectF extent;
    for (const PlanLayer& layer : kPlanLayers) {
        if (layer.onlyInFocus)
            continue;
        for (const IHXVElementDrawObj* object : floor.drawObjs({layer.elementType}))
            extent |= planBoxOf(object);
    }
    return extent;
}

void paintFloor(HXVDisplayContext context, const IHXVFloor& floor, int focusType, const QRect& viewport)
{
    // Labels and bars reach beyond their objects' boxes.
    const double reach = 2000 + 100 / context.pixelsPerMillimetre();
    const QRectF visible =
        context.toScreen.inverted().mapRect(QRectF(viewport)).adjusted(-reach, -reach, reach, reach);
    const IHXVSelection* selection = context.service->state()->selection();

    for (const PlanLayer& layer : kPlanLayers) {
        const HXVDisplayBuilderEx* builder = context.service->displayManager()->builder(layer.elementType);
        // `context` is a copy, so the flags set per layer and per object do not reach the caller.
        context.inFocus = layer.elementType == focusType;
        if (!builder || (layer.onlyInFocus && !context.inFocus))
            continue;
        for (IHXVElementDrawObj* object : floor.drawObjs({layer.elementType})) {
            if (!visible.intersects(planBoxOf(object)))
                continue;
            context.selected = selection->contains(object);
            for (const auto& unit : builder->units())
                drawUnit(unit.get(), context, object);
            // The name comes last, so the object's own units do not cover it.
            drawUnit(builder->nameUnit(), context, object);
        }
    }
}

} // namespace host
