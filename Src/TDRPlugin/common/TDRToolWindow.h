#pragma once

#include "PickLink.h"
#include "host/HXVControls.h"

#include <QPointer>

/// The base of every modeless tool window. It fits itself to the screen, opens at the size at which its
/// class was last closed, and is not reached by a pick once it is closed.
class TDRToolWindow : public HXVDialog
{
    Q_OBJECT

public:
    enum Trait {
        FixedSize = 0x1,            ///< cannot grow beyond the size that it was fitted to
        RefitsOnResize = 0x2,       ///< to the primary screen
        RefitsToOwnScreen = 0x4,    ///< on a resize, to the screen that holds it
        FollowsPrimaryScreen = 0x8, ///< when that changes its geometry
        HoldsHostPanels = 0x10,     ///< its command disables the host's editing panels; closing enables them
    };
    Q_DECLARE_FLAGS(Traits, Trait)

    void restoreGeometryState();

    /// What does not fit into `available` becomes 0.9 of its width by 0.8 of its height.
    void fitToScreen(QSize preferred, QSize minimum, const QRect& available);

public slots:
    void resizeWhenScreenGeometryChanged(const QRect& geometry);

protected:
    TDRToolWindow(IHXVService* service, QWidget* parent);

    /// To be called once the content is built.
    void setUpFrame(QSize preferred, QSize minimum, Traits traits);
    /// Where the window is fitted to a screen too small for its contents, these give way, down to a third of
    /// the minimum size that each asks for. Each must then show what no longer fits, as a diagram or a list
    /// in a scroll area does.
    void letGiveWay(std::initializer_list<QWidget*> widgets);

    IHXVService* service() const { return m_pService; }
    const PickLink& pickLink() const { return m_pickLink; }

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    /// Gives the window the geometry that was saved for its class, if there is one.
    static void restoreSavedGeometry(QWidget* window);

private:
    /// What the contents need at the least, with every widget that gives way at the size that it asks for.
    QSize contentsMinimum();
    void giveWay();

    struct GivingWay
    {
        QPointer<QWidget> widget;
        QSize asked;
    };

    IHXVService* m_pService;
    std::vector<GivingWay> m_givingWay;
    std::pair<QSize, QSize> m_laidOut; ///< the window's size and its contents' minimum when last laid out
    Traits m_traits;
    PickLink m_pickLink;
    bool m_bResizing = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TDRToolWindow::Traits)
