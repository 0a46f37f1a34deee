/*
 * Draws bar elevations on a scrolling canvas under a bar with buttons and a state text. BarDiagram
 * builds the widgets inside the owner's widget and passes each elevation to its Canvas, which sets
 * its own minimum size, so that the scroll area knows when to scroll, and repaints. An upright
 * drawing is painted as it is; a lying one is the same drawing turned by 90 degrees.
 */
#include "BarDiagram.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace host {
namespace {

// In pixels.
constexpr int kLyingWidth = 480;
constexpr int kLyingRightMargin = 40; ///< for the label of a short bar at the end of the member

} // namespace

class BarDiagram::Canvas : public QWidget
{
public:
    Canvas(Direction direction, const QString& emptyText)
        : m_direction(direction)
        , m_emptyText(emptyText)
    {
        setObjectName("Elevation");
        if (direction == Lying)
            setMinimumWidth(kLyingWidth);
    }

    void setElevation(BarElevation elevation)
    {
        m_elevation = std::move(elevation);
        const int length = std::min(m_elevation.width(), QWIDGETSIZE_MAX);
        if (m_direction == Upright)
            setMinimumWidth(length);
        else
            setMinimumHeight(length);
        setAccessibleDescription(m_elevation.text());
        update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (m_elevation.members.empty()) {
            painter.drawText(rect(), Qt::AlignCenter, m_emptyText);
            return;
        }
        if (m_direction == Upright) {
            m_elevation.paint(painter, size());
            return;
        }
        // Written before the painter is turned, so the words stay level; the elevation would write
        // them sideways.
        if (m_elevation.members.front().bars.empty()) {
            painter.drawText(rect(), Qt::AlignCenter, "尚未计算");
            return;
        }
        // Turned clockwise, the drawing's top lies on the right and its foot on the left. A canvas
        // 480 wide gives a drawing 440 high: row 440 lands at x = 0 and row 0 at x = 440.
        painter.translate(width() - kLyingRightMargin, 0);
        painter.rotate(90);
        m_elevation.paint(painter, {height(), width() - kLyingRightMargin});
    }

    Direction m_direction;
    QString m_emptyText;
    BarElevation m_elevation;
};

BarDiagram::BarDiagram(QWidget* owner, Direction direction, const QString& emptyText)
    : m_bar(new QWidget)
    , m_barLayout(new QHBoxLayout(m_bar))
    , m_state(new QLabel)
    , m_area(new QScrollArea)
    , m_canvas(new Canvas(direction, emptyText))
    , m_direction(direction)
{
    m_state->setObjectName("DiagramState");
    m_state->setTextFormat(Qt::PlainText);
    m_area->setWidget(m_canvas);
    m_area->setWidgetResizable(true);

    m_barLayout->setContentsMargins({});
    m_barLayout->addWidget(m_state, 1);
    // The layout makes the widgets children of the owner, which then destroys them.
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins({});
    layout->addWidget(m_bar);
    layout->addWidget(m_area);
    m_bar->hide();
}

void BarDiagram::showBar()
{
    m_bar->show();
}

void BarDiagram::setState(const QString& text)
{
    m_state->setText(text);
}

void BarDiagram::setElevation(BarElevation elevation)
{
    m_canvas->setElevation(std::move(elevation));
}

void BarDiagram::scrollToStart()
{
    QScrollBar* bar = m_direction == Upright ? m_area->horizontalScrollBar() : m_area->verticalScrollBar();
    bar->setValue(0);
}

} // namespace host
