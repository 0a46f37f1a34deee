#pragma once

#include "Host/ui/ServiceWatcher.h"
#include "Picker.h"
#include "host/ViewManager.h"

#include <optional>

class QToolButton;

namespace host {

/// The plan of the current floor, with pan, zoom, selecting and picking.
class PlanView : public HXVModelViewer, private vtx::CViewer, private vtx::CScene
{
    Q_OBJECT

public:
    explicit PlanView(IHXVService* service);

    vtx::CViewer* viewer() override { return this; }
    int displayMode() const override { return m_displayMode; }
    void setDisplayMode(int mode) override;

    void zoomToFit();
    /// Also sketches the columns of the floor so many storeys above; 0 for none.
    void showNeighbourFloor(int storeys);
    /// From millimetres to pixels.
    QTransform toScreen() const;
    const Picker& picker() const { return m_picker; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    vtx::CScene* Scene() override { return this; }
    void ZoomToBox(const vtx::CBox3d& box) override;
    void SetDirty() override;

    void onServiceChanged(int code);
    QToolButton* addFloatingButton(QStringView iconName, const QString& toolTip);
    void frame(const QRectF& area);
    void drawPlan();

    IHXVService* m_service;
    Picker m_picker;
    int m_displayMode = HXVDisplayMode::Filled;
    QToolButton* m_wireframeButton;
    QPointF m_center;
    double m_scale = 0.02; ///< pixels to the millimetre
    int m_neighbourFloor = 0;
    bool m_keepsFitting = true; ///< until the user zooms or pans
    QPixmap m_plan;             ///< null when it has to be drawn again
    QPoint m_pressedAt;
    std::optional<QRect> m_dragBox;
    ServiceWatcher m_watcher;
};

} // namespace host
