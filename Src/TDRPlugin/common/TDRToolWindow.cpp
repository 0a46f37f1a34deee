#include "TDRToolWindow.h"

#include "HostUtils.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>

namespace {

/// By class, for as long as the library is loaded.
QHash<const QMetaObject*, QByteArray> s_geometry;

/// Each side on its own, so that a window too tall for the screen keeps its width.
QSize fitted(QSize wanted, QSize room)
{
    return {wanted.width() <= room.width() ? wanted.width() : int(0.9 * room.width()),
            wanted.height() <= room.height() ? wanted.height() : int(0.8 * room.height())};
}

} // namespace

TDRToolWindow::TDRToolWindow(IHXVService* service, QWidget* parent)
    : HXVDialog(parent)
    , m_pService(service)
{
}

void TDRToolWindow::setUpFrame(QSize preferred, QSize minimum, Traits traits)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    fitToScreen(preferred, minimum, primary->availableGeometry());
    m_traits = traits;
    if (traits & FixedSize)
        setMaximumSize(size());
    if (traits & FollowsPrimaryScreen)
        connect(primary, &QScreen::geometryChanged, this, &TDRToolWindow::resizeWhenScreenGeometryChanged);

    // Or Return in a line edit would press the first of them.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

void TDRToolWindow::fitToScreen(QSize preferred, QSize minimum, const QRect& available)
{
    const QScopedValueRollback resizing(m_bResizing, true);
    if (const QSize newMinimum = fitted(minimum, available.size()); newMinimum != minimumSize())
        setMinimumSize(newMinimum);
    if (const QSize newSize = fitted(preferred, available.size()); newSize != size())
        resize(newSize);
    giveWay();
}

void TDRToolWindow::letGiveWay(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        m_givingWay.push_back({widget, widget->minimumSize()});
    giveWay();
}

QSize TDRToolWindow::contentsMinimum()
{
    for (const GivingWay& part : m_givingWay) {
        part.widget->setMinimumSize(part.asked);
        // Layouts keep the sizes of their items until these tell them otherwise.
        for (QWidget* widget = part.widget; widget && widget != this; widget = widget->parentWidget())
            widget->updateGeometry();
    }
    return layout() ? layout()->totalMinimumSize() : minimumSizeHint();
}

void TDRToolWindow::giveWay()
{
    if (m_givingWay.empty())
        return;
    QSize shortfall = (contentsMinimum() - size()).expandedTo({0, 0});
    for (const GivingWay& part : m_givingWay) {
        const QSize given = shortfall.boundedTo(part.asked - part.asked / 3);
        part.widget->setMinimumSize(part.asked - given);
        shortfall -= given;
    }
}

bool TDRToolWindow::event(QEvent* event)
{
    // The contents can grow after the fit, as when a collapsed panel is opened. Giving way is worked out
    // afresh each time, so it settles as soon as neither the window nor its contents change.
    if (event->type() == QEvent::LayoutRequest && !m_givingWay.empty() && layout()) {
        const std::pair laidOut(size(), layout()->totalMinimumSize());
        const bool fits = laidOut.second.width() <= width() && laidOut.second.height() <= height();
        if (std::exchange(m_laidOut, laidOut) != laidOut && !fits)
            giveWay();
    }
    return HXVDialog::event(event);
}

void TDRToolWindow::resizeWhenScreenGeometryChanged(const QRect& geometry)
{
    fitToScreen(size(), minimumSize(), geometry);
    if (QRect frame = frameGeometry(); frame.intersects(geometry)) {
        frame.moveCenter(geometry.center());
        move(frame.topLeft());
    }
}

void TDRToolWindow::resizeEvent(QResizeEvent* event)
{
    HXVDialog::resizeEvent(event);
    if (m_bResizing || !(m_traits & (RefitsOnResize | RefitsToOwnScreen)))
        return;
    const QScreen* bounds = m_traits & RefitsToOwnScreen ? screen() : QGuiApplication::primaryScreen();
    fitToScreen(size(), minimumSize(), bounds->availableGeometry());
}

void TDRToolWindow::closeEvent(QCloseEvent* event)
{
    m_pickLink.cut();
    if (m_traits & HoldsHostPanels)
        setHostEditPanelsEnabled(m_pService, true);
    updateGeometry();
    s_geometry[metaObject()] = saveGeometry();
    QWidget::closeEvent(event);
}

void TDRToolWindow::restoreGeometryState()
{
    restoreSavedGeometry(this);
}

void TDRToolWindow::restoreSavedGeometry(QWidget* window)
{
    if (const QByteArray saved = s_geometry.value(window->metaObject()); !saved.isEmpty())
        window->restoreGeometry(saved);
}
