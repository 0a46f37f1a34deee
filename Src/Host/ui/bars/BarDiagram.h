#pragma once

#include "BarElevation.h"

#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;

namespace host {

/// What every bar diagram is made of: a bar above, with the member's state on it, and the elevation below,
/// which scrolls. The bar stays hidden until the owner asks for it.
class BarDiagram
{
public:
    enum Direction {
        Upright, ///< members stand side by side, as columns do
        Lying    ///< one member runs from left to right, as a beam does
    };

    /// Lays itself out in `owner`. `emptyText` stands where there is no member to draw.
    BarDiagram(QWidget* owner, Direction direction, const QString& emptyText);

    /// The bar's layout, to which the owner adds its buttons.
    QHBoxLayout* bar() const { return m_barLayout; }
    void showBar();
    void setState(const QString& text);

    void setElevation(BarElevation elevation);
    /// Back to where the members start.
    void scrollToStart();

private:
    QWidget* m_bar;
    QHBoxLayout* m_barLayout;
    QLabel* m_state;
    QScrollArea* m_area;
    class Canvas;
    Canvas* m_canvas;
    Direction m_direction;
};

} // namespace host
