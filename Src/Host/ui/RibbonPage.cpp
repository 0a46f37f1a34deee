#include "RibbonPage.h"

#include <QApplication>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace host {
namespace {

constexpr int kArrowWidth = 16;

} // namespace

RibbonPage::RibbonPage(QWidget* content)
    : m_back(newArrow(Qt::LeftArrow))
    , m_forward(newArrow(Qt::RightArrow))
{
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The arrows and the wheel take its place, and leave the buttons their room.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_back, &QToolButton::clicked, this, [this] { scrollByPage(-1); });
    connect(m_forward, &QToolButton::clicked, this, [this] { scrollByPage(1); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &RibbonPage::placeArrows);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &RibbonPage::placeArrows);
}

QToolButton* RibbonPage::newArrow(Qt::ArrowType direction)
{
    auto* arrow = new QToolButton(this);
    arrow->setObjectName(direction == Qt::LeftArrow ? "scrollBack" : "scrollForward");
    arrow->setArrowType(direction);
    arrow->setAutoRaise(true);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setToolTip(direction == Qt::LeftArrow ? tr("向左滚动") : tr("向右滚动"));
    arrow->hide();
    return arrow;
}

void RibbonPage::passWheelOf(QWidget* item)
{
    if (item->focusPolicy() == Qt::WheelFocus)
        item->setFocusPolicy(Qt::StrongFocus);
    item->installEventFilter(this);
}

void RibbonPage::wheelEvent(QWheelEvent* event)
{
    // A page has nothing to scroll upwards, so the wheel moves it sideways, a notch as far as in a list.
    const QPoint turned = event->angleDelta();
    const int eighths = std::abs(turned.x()) > std::abs(turned.y()) ? turned.x() : turned.y();
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() - eighths * QApplication::wheelScrollLines() * bar->singleStep() / 120);
    event->accept();
}

bool RibbonPage::eventFilter(QObject* watched, QEvent* event)
{
    auto* item = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Wheel && item && !item->hasFocus()) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void RibbonPage::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeArrows();
}

void RibbonPage::scrollByPage(int direction)
{
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + direction * std::max(bar->pageStep() / 2, bar->singleStep()));
}

int RibbonPage::buttonsWidth() const
{
    // As the scroll area sizes its content: no narrower than its minimum, nor than its hint where it may not
    // shrink.
    const QWidget* content = widget();
    const bool mayShrink = content->sizePolicy().horizontalPolicy() & QSizePolicy::ShrinkFlag;
    return std::max(mayShrink ? content->minimumSizeHint().width() : content->sizeHint().width(),
                    content->minimumWidth());
}

void RibbonPage::placeArrows()
{
    // While the page scrolls, both arrows stand beside the buttons, not over them, and an arrow at its end
    // is disabled: a click where an arrow is never reaches a button, however often the user clicks.
    // Whether it scrolls goes by the width of the buttons, not by the scroll bar's range, which the margins
    // themselves change: going by that, the arrows would take their margins and give them back in turn.
    const bool scrolls = widget() && buttonsWidth() > width();
    const int margin = scrolls ? kArrowWidth : 0;
    if (viewportMargins().left() != margin)
        setViewportMargins(margin, 0, margin, 0);
    const QScrollBar* bar = horizontalScrollBar();
    m_back->setGeometry(0, 0, kArrowWidth, height());
    m_forward->setGeometry(width() - kArrowWidth, 0, kArrowWidth, height());
    m_back->setVisible(scrolls);
    m_forward->setVisible(scrolls);
    m_back->setEnabled(bar->value() > bar->minimum());
    m_forward->setEnabled(bar->value() < bar->maximum());
    m_back->raise();
    m_forward->raise();
}

} // namespace host
