#include "TDRToolWindow.h"

#include "HostUtils.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>

namespace {

/// By class, for as long as the library is loaded.
QHash<const QMetaObject*, QByteArray> s_geometry;

QSize fitted(QSize wanted, QSize room)
{
    const bool fits = wanted.width() <= room.width() && wanted.height() <= room.height();
    return fits ? wanted : QSize(int(0.9 * room.width()), int(0.8 * room.height()));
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
