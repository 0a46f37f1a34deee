#pragma once

// The steps by which a command opens its window.

#include "host/HXVControls.h"
#include "host/HXVWidgets.h"

void closeShownToolWindow();
/// Closes the shown tool window and ends the running interactive command.
void makeWayForToolWindow(IHXVService* service);
/// Hands the window to the host as the one modeless window. It deletes itself when it is closed.
void showModeless(QWidget* window);

/// Centres the widget on the screen that holds `reference`, or else on the first.
void moveWidgetToScreenCenter(QWidget* widget, QWidget* reference);

/// Shows a new window at the size that its class last had, in the middle of the main window or its screen.
template <class Window>
Window* showToolWindow(Window* window, void (*center)(QWidget*, QWidget*) = moveWidgetCenter)
{
    showModeless(window);
    window->restoreGeometryState();
    center(window, g_pMainWindow);
    return window;
}

/// The whole sequence, for a window whose constructor takes the service and then the arguments.
template <class Window, class... Arguments>
Window* launchToolWindow(IHXVService* service, Arguments... arguments)
{
    makeWayForToolWindow(service);
    return showToolWindow(new Window(service, arguments...));
}
