#pragma once

#include "Host/ui/plan/PlanView.h"
#include "Support.h"
#include "Workbench/Workbench.h"

#include <QMessageBox>

namespace test {

/// Sits at the screen and answers message boxes and file dialogs as they appear.
class User : public QObject
{
public:
    User();

    /// The texts of the boxes, and the captions of the file dialogs, since the last call.
    QStringList takeSeen() { return std::exchange(m_seen, {}); }

    /// For the next boxes that have more than one button. After that the default is taken.
    QList<QMessageBox::StandardButton> answers;
    /// For the next file dialogs. After that they are cancelled.
    QStringList files;
    /// The folder that the last file dialog showed first.
    QString lastFolder;
    /// Gets any other modal dialog, and must close it. Without one, such a dialog fails the test.
    std::function<void(QDialog*)> onDialog;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void answer(QDialog* dialog);

    QStringList m_seen;
};

/// A receiver of broadcasts that comes after the host's and the plug-in's.
class Receiver : public IHXVBroadcastReceiver
{
public:
    explicit Receiver(std::function<void(HXVBroadcastEvent*)> receive)
        : m_receive(std::move(receive))
    {
        HXVBroadcastService::addReceiver(this);
    }
    ~Receiver() override { HXVBroadcastService::removeReceiver(this); }

    QString receiverName() const override { return "Test"; }
    void receive(HXVBroadcastEvent* event) override { m_receive(event); }

private:
    std::function<void(HXVBroadcastEvent*)> m_receive;
};

/// The real plug-in in the real workbench.
class WorkbenchTest : public FolderTest
{
protected:
    ~WorkbenchTest() override;

    /// Starts on first use, so that system options can be set before.
    Workbench& workbench();
    /// Ends it, as the process would.
    void endWorkbench() { m_workbench.reset(); }
    host::MainWindow& window() { return workbench().window(); }
    /// Writes the project as "Project.TDR4", and opens it.
    void open(const sample::Builder& builder = sample::buildShowcase);
    void saveAndReopen();

    IHXVService* service() { return window().currentService(); }
    host::PlanView* plan() { return static_cast<host::PlanView*>(window().modelViewer()); }
    /// Of the current floor.
    QList<IHXVElementDrawObj*> objects(int elementType);

    void showPage(const QString& title);
    /// Clicks the action's button on the ribbon, after turning to its page.
    void press(const QString& actionId);
    /// Triggers a menu entry by its object name: "Save", "Close", "JUVA_UndoList", ...
    void choose(const QString& name);
    void undo() { choose("JUVA_UndoList"); }
    void redo() { choose("CVK_RedoList"); }

    /// The shown tool window; null when there is none of that class.
    template <class Window = QWidget>
    Window* toolWindow() const
    {
        return qobject_cast<Window*>(shownToolWindow());
    }
    /// Clicks a button of the tool window, by its object name.
    void click(const QString& name);
    /// Replaces the text of a field of the tool window, key by key, and presses Return.
    void type(const QString& name, const QString& text);

    // In the plan. Places are in millimetres.
    void clickAt(QPointF place, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {});
    void dragBox(const QRectF& box);
    /// Answers the running pick with these objects, or with all that it takes.
    void pick(const QList<IHXVElementDrawObj*>& picked);
    void pickAll();
    void escape();

    /// Lets pending events and deletions happen.
    static void settle();
    /// Writes NAME.png into the folder in TDR_SCREENSHOTS, if that is set.
    static void screenshot(QWidget* widget, const QString& name);

    User user;

private:
    static QWidget* shownToolWindow();

    std::unique_ptr<Workbench> m_workbench;
};

} // namespace test
