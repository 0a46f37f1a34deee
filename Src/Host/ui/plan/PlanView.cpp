/*
 * Shows the current floor in a widget and passes the user's input on to Picker in plan
 * coordinates. The drawn plan is cached in a pixmap: SetDirty() drops it, and the next paint event
 * draws it again. Centre and scale define the view, and toScreen() and its inverse are the only
 * way between millimetres and pixels. As long as the view keeps fitting, resizing and a change of
 * floor frame the whole plan again. Service notices lead to a redraw, and a change of the running
 * command also empties the selections.
 */
#include "PlanView.h"

#include "BarPicking.h"
#include "ColumnMarks.h"
#include "Host/ui/Icons.h"
#include "PlanPainter.h"
#include "PlanStyle.h"
#include "host/TDRColumnModel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <cmath>

namespace host {
namespace {

constexpr double kSmallestScale = 1e-4;
constexpr double kLargestScale = 5;
constexpr double kFitMargin = 60;     // pixels
constexpr double kClickTolerance = 4; // pixels

} // namespace

// The watcher is the last member, so it is built after, and destroyed before, the members its
// callback uses.
PlanView::PlanView(IHXVService* service)
    : m_service(service)
    , m_picker(service)
    , m_watcher(service, [this](int code) { onServiceChanged(code); })
{
    setFocusPolicy(Qt::StrongFocus);
    // Leaves the right button to mouseReleaseEvent(), where it confirms a pick.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Qt then does not clear the background, so paintEvent() has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);

    (new QHBoxLayout(this))->setAlignment(Qt::AlignTop | Qt::AlignRight);
    m_wireframeButton = addFloatingButton(u"bounding-box", "线框显示");
    m_wireframeButton->setCheckable(true);
    // `clicked` comes from the user alone, so the setChecked() in setDisplayMode() does not lead
    // back here. The mode by itself leaves the cached plan in place, hence SetDirty().
    connect(m_wireframeButton, &QToolButton::clicked, this, [this](bool wireframe) {
        setDisplayMode(wireframe ? HXVDisplayMode::Wireframe : HXVDisplayMode::Filled);
        SetDirty();
    });
    connect(addFloatingButton(u"fullscreen", "显示全图"), &QToolButton::clicked, this, &PlanView::zoomToFit);
}

QToolButton* PlanView::addFloatingButton(QStringView iconName, const QString& toolTip)
{
    auto* button = new QToolButton;
    button->setIcon(icon(iconName));
    button->setToolTip(toolTip);
    // Keeps the keyboard with the plan, so Enter and Esc still work after a click on a button. The
    // button's own cursor replaces the cross that it would inherit during a pick.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    layout()->addWidget(button);
    return button;
}

void PlanView::setDisplayMode(int mode)
{
    m_displayMode = mode;
    m_wireframeButton->setChecked(mode == HXVDisplayMode::Wireframe);
}

void PlanView::showNeighbourFloor(int storeys)
{
    m_neighbourFloor = storeys;
    SetDirty();
}

void PlanView::onServiceChanged(int code)
{
    if (code == HXVNotice::CurrentFloorChanged && m_keepsFitting)
        zoomToFit();
    if (code == HXVNotice::RunningCommandChanged) {
        setCursor(m_picker.isPicking() ? Qt::CrossCursor : Qt::ArrowCursor);
        // What was selected for one command must not slip into the next.
        m_service->state()->selection()->clear();
        TDRColumnStraightBarSelUpdate()->clear();
        if (m_picker.isPicking()) {
            // Enter, Esc and Ctrl+A reach the pick only if the plan has the keyboard, which the
            // window that started the command may hold.
            activateWindow();
            setFocus();
        }
    }
    SetDirty();
}

// Several calls before the next paint event cost one redraw.
void PlanView::SetDirty()
{
    m_plan = {};
    update();
}

QTransform PlanView::toScreen() const
{
    // Points pass through these steps from last to first. With centre (1000, 2000), scale 0.02 and
    // a widget of 800 by 600, the point (2000, 3000) becomes (1000, 1000), then (20, -20), then
    // (420, 280). The negative scale is there because y grows upwards in the plan.
    return QTransform()
        .translate(width() / 2.0, height() / 2.0)
        .scale(m_scale, -m_scale)
        .translate(-m_center.x(), -m_center.y());
}

void PlanView::zoomToFit()
{
    const IHXVFloor* floor = m_service->state()->currentFloor();
    frame(floor ? extentOf(*floor) : QRectF());
    m_keepsFitting = true;
}

void PlanView::ZoomToBox(const vtx::CBox3d& box)
{
    frame(QRectF(QPointF(box.min.x, box.min.y), QPointF(box.max.x, box.max.y)));
    // Otherwise the next resize would go back to the whole floor.
    m_keepsFitting = false;
}

void PlanView::frame(const QRectF& area)
{
    m_center = area.center();
    if (!area.isNull()) {
        // The tighter side decides: 20000 by 10000 mm in 800 by 600 pixels gives min(680 / 20000,
        // 480 / 10000) = 0.034. The lower bound of 1 avoids dividing by zero for a flat area.
        const double scale = std::min((width() - 2 * kFitMargin) / std::max(area.width(), 1.0),
                                      (height() - 2 * kFitMargin) / std::max(area.height(), 1.0));
        m_scale = std::clamp(scale, kSmallestScale, kLargestScale);
    }
    SetDirty();
}

void PlanView::drawPlan()
{
    // Sized in device pixels but painted in logical ones, which keeps the plan sharp on scaled
    // displays.
    m_plan = QPixmap(size() * devicePixelRatioF());
    m_plan.setDevicePixelRatio(devicePixelRatioF());
    m_plan.fill(QColor(kPlanBackground));
    QPainter painter(&m_plan);
    painter.setFont(font());

    const IHXVFloor* floor = m_service->state()->currentFloor();
    if (floor && !m_service->model()->drawObjManager()->query(floor->id(), kAnyElementType).isEmpty()) {
        paintFloor({painter, m_service, toScreen(), m_displayMode}, *floor, m_picker.focusType(), rect());
        // An upper-floor pick shows the floor it picks from, whatever neighbour was chosen before.
        const int neighbourFloor = m_picker.picks(PickCommand::ObjectsOfUpperFloor) ? 1 : m_neighbourFloor;
        if (neighbourFloor != 0 && m_picker.focusType() == TElementType::Column)
            paintNeighbourColumns({painter, m_service, toScreen(), m_displayMode, true}, *floor,
                                  neighbourFloor);
        paintSelectedBars({painter, m_service, toScreen()}, *floor);
    } else {
        painter.setPen(QColor(kNameColour));
        painter.drawText(rect(), Qt::AlignCenter, "本层没有图元");
    }
}

void PlanView::paintEvent(QPaintEvent*)
{
    if (m_plan.isNull())
        drawPlan();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_plan);
    if (m_dragBox) {
        QColor fill(kSelectionColour);
        fill.setAlpha(30);
        painter.setPen(QPen(QColor(kSelectionColour), 1, Qt::DashLine));
        painter.setBrush(fill);
        painter.drawRect(*m_dragBox);
    }
}

void PlanView::resizeEvent(QResizeEvent*)
{
    if (m_keepsFitting)
        zoomToFit();
    // The cached pixmap still has the old size, even when the view does not refit.
    SetDirty();
}

void PlanView::mousePressEvent(QMouseEvent* event)
{
    m_pressedAt = event->pos();
}

void PlanView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint moved = event->pos() - m_pressedAt;
    if (event->buttons() & Qt::MiddleButton) {
        // The centre moves against the pointer: 10 pixels to the right shift it 500 mm to the left
        // at scale 0.02. The start point then moves along, so each event adds only its own step.
        m_center -= QPointF(moved.x(), -moved.y()) / m_scale;
        m_pressedAt = event->pos();
        m_keepsFitting = false;
        SetDirty();
    } else if ((event->buttons() & Qt::LeftButton)
               && (m_dragBox || moved.manhattanLength() >= QApplication::startDragDistance())) {
        // Once begun, the box stays a box, even if the pointer returns to its start.
        m_dragBox = QRect(m_pressedAt, event->pos()).normalized();
        update();
    }
}

void PlanView::mouseReleaseEvent(QMouseEvent* event)
{
    const QTransform toPlan = toScreen().inverted();
    const bool extend = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // Taking the box out here ends the drag, whichever button was released.
    const std::optional<QRect> box = std::exchange(m_dragBox, std::nullopt);
    update();

    if (event->button() == Qt::RightButton)
        m_picker.deliver();
    else if (event->button() == Qt::LeftButton && box)
        m_picker.selectIn(toPlan.mapRect(QRectF(*box)), extend);
    else if (event->button() == Qt::LeftButton)
        m_picker.click(toPlan.map(event->localPos()), kClickTolerance / m_scale, extend);
}

void PlanView::wheelEvent(QWheelEvent* event)
{
    // The point under the pointer stays where it is.
    const QPointF anchor = toScreen().inverted().map(event->position());
    // One notch of 120 zooms by 1.25. At a limit the scale does not change, so the ratio below is
    // 1 and the centre stays put.
    const double scale =
        std::clamp(m_scale * std::pow(1.25, event->angleDelta().y() / 120.0), kSmallestScale, kLargestScale);
    m_center = anchor + (m_center - anchor) * (m_scale / scale);
    m_scale = scale;
    m_keepsFitting = false;
    SetDirty();
}

void PlanView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll))
        m_picker.selectAll();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_picker.deliver();
    else if (event->key() == Qt::Key_Escape)
        m_picker.cancel();
    else
        HXVModelViewer::keyPressEvent(event);
}

} // namespace host
