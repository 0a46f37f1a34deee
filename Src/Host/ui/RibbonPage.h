#pragma once

#include <QScrollArea>

class QToolButton;

namespace host {

/// One page of the ribbon. Where the window is narrower than its groups, it scrolls sideways: with the wheel
/// anywhere over it, or with the arrows that stand at the ends where more lies.
class RibbonPage : public QScrollArea
{
    Q_OBJECT

public:
    explicit RibbonPage(QWidget* content);

    /// An item on the page takes the wheel only while it has the focus; else the wheel scrolls the page, so
    /// that passing over a spin box changes no setting.
    void passWheelOf(QWidget* item);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* newArrow(Qt::ArrowType direction);
    void scrollByPage(int direction);
    /// The width below which the buttons no longer fit.
    int buttonsWidth() const;
    void placeArrows();

    QToolButton* m_back;
    QToolButton* m_forward;
};

} // namespace host
