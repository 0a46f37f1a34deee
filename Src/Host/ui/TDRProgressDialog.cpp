/*
 * Shows the progress of a long operation in one panel laid over a window, shared by all functions
 * here through s_panel. The panel is made hidden, shown at zero, moved on by value and destroyed
 * at the end, when a closing text goes to the status display. Without a panel, showing and
 * updating do nothing.
 */
#include "host/TDRProgressDialog.h"

#include "MainWindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

namespace {

/// It lies over its parent's window. A window of its own would not be painted without an event loop.
class ProgressPanel : public QFrame
{
public:
    ProgressPanel(QWidget* window, const QString& title, const QString& text)
        : QFrame(window)
        , bar(new QProgressBar)
    {
        setObjectName("ProgressDialog");
        setFrameStyle(Box | Plain);
        setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped())));
        layout->addWidget(new QLabel(text));
        layout->addWidget(bar);
        resize(360, 100);
        move(window->rect().center() - rect().center());
        hide();
    }

    QProgressBar* const bar;
};

// Turns null by itself when the parent window deletes the panel.
QPointer<ProgressPanel> s_panel;

} // namespace

void InitProgressDialog(QWidget* parent, const QString& title, const QString& text, bool worthShowing)
{
    delete s_panel;
    if (parent && worthShowing)
        s_panel = new ProgressPanel(parent->window(), title, text);
}

void ShowProgressDialog(int range)
{
    if (!s_panel)
        return;
    // A range of 0 to 0 would make Qt show a busy indicator, so the upper end is at least 1.
    s_panel->bar->setRange(0, std::max(range, 1));
    s_panel->bar->setValue(0);
    s_panel->show();
    // Paints at once, where show() alone waits for the event loop.
    s_panel->repaint();
}

bool IsProgressDialogVisible()
{
    return s_panel && !s_panel->isHidden();
}

void UpdateProgressDialog(int value)
{
    if (s_panel)
        s_panel->bar->setValue(value);
}

void FinishedProgressDialog(const QString& text, const QString& detail)
{
    delete s_panel;
    host::showStatus(QStringLiteral("%1 %2").arg(text, detail).trimmed());
}
