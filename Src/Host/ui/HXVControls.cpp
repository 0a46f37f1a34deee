/*
 * Holds shared window behaviour: a dialog base whose Escape key takes the same path as its close
 * button, centring of one widget over another, and the closing of open popups.
 */
#include "host/HXVControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

HXVDialog::HXVDialog(QWidget* parent, const QString& title, bool modal)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(title);
    setModal(modal);
}

void HXVDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject(), which deletes a delete-on-close dialog without a close event.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyPressEvent(event);
}

void moveWidgetCenter(QWidget* widget, QWidget* reference)
{
    QRect frame = widget->frameGeometry();
    frame.moveCenter(reference->frameGeometry().center());
    const QRect screen = reference->screen()->availableGeometry();
    // Only the left and top edges are held on the screen, so the title bar stays within reach; a
    // left edge of -40 on a screen starting at 0 moves to 0.
    widget->move(std::max(frame.left(), screen.left()), std::max(frame.top(), screen.top()));
}

TDRMorePopFormMgr* TDRMorePopFormMgr::getInstance()
{
    static TDRMorePopFormMgr manager;
    return &manager;
}

void TDRMorePopFormMgr::onBeforeClose()
{
    QWidget* popup = nullptr;
    // Closes nested popups from the innermost outwards, and stops at one that refuses, which would
    // otherwise loop for ever.
    while ((popup = QApplication::activePopupWidget()) && popup->close()) {
    }
}
