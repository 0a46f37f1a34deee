/*
 * Clears the way for a new window, hands it to the host's modeless manager and centres it on a
 * screen.
 */
#include "ToolWindowLaunch.h"

#include <QGuiApplication>
#include <QScreen>

void closeShownToolWindow()
{
    if (HXVModellessMgr::getInstance()->getCurShowWidget())
        HXVModellessMgr::getInstance()->onBeforeClose();
}

void makeWayForToolWindow(IHXVService* service)
{
    closeShownToolWindow();
    service->commandManager()->endRunningCommand();
}

void showModeless(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    HXVModellessMgr::getInstance()->show(window);
}

void moveWidgetToScreenCenter(QWidget* widget, QWidget* reference)
{
    const QRect screen = (reference ? reference->screen() : QGuiApplication::primaryScreen())->geometry();
    const int x = screen.left() + (screen.width() - widget->width()) / 2;
    const int y = screen.top() + (screen.height() - widget->height()) / 2;
    // An 800 by 600 widget on a 1920 by 1080 screen at the origin goes to 560, 240; a larger one
    // starts at 0.
    widget->move(std::max(x, 0), std::max(y, 0));
}
