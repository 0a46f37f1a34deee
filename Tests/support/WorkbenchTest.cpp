/*
 * Stands in for the person at the screen and drives a real workbench with widget events and
 * triggered actions. `User` filters the application's events and answers modal dialogs from queues
 * that the test fills beforehand. `WorkbenchTest` builds the workbench on first use, and its
 * helpers reach ribbon, menu, tool window and plan through that one window. Most helpers end in
 * settle(), so that the next line of a test sees the finished state. Their ASSERT macros leave
 * just the helper: after a failure in press() or open() the test itself goes on.
 */
#include "WorkbenchTest.h"

#include "Host/ui/Ribbon.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace test {

User::User()
{
    qApp->installEventFilter(this);
}

// The answer is queued because the dialog is still being shown at this point; it runs once the
// dialog's own event loop turns. With the dialog as context, the call is dropped if the dialog is
// deleted first. Returning false lets the event through to its receiver.
bool User::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    if (dialog && dialog->isModal())
        QMetaObject::invokeMethod(
            dialog, [this, dialog] { answer(dialog); }, Qt::QueuedConnection);
    return false;
}

void User::answer(QDialog* dialog)
{
    // A box with a single button takes nothing from `answers`. With {No, Yes} queued and a plain
    // notice between two questions, the notice closes by its own button and Yes still waits for
    // the second question.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        m_seen << box->text();
        if (box->buttons().size() > 1 && !answers.isEmpty())
            box->button(answers.takeFirst())->click();
        else
            (box->defaultButton() ? box->defaultButton() : box->escapeButton())->click();
    } else if (auto* chooser = qobject_cast<QFileDialog*>(dialog)) {
        m_seen << chooser->windowTitle();
        lastFolder = chooser->directory().absolutePath();
        if (files.isEmpty())
            return dialog->reject();
        // "fileNameEdit" is the object name inside Qt's own widget dialog, so this needs a dialog
        // that is not the platform's native one.
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText(files.takeFirst());
        dialog->accept();
    } else if (onDialog) {
        onDialog(dialog);
    } else {
        // Rejected even so, or the dialog's event loop would keep the test waiting forever.
        ADD_FAILURE() << "unexpected dialog " << dialog->metaObject()->className();
        dialog->reject();
    }
}

// The workbench goes first, while its options and the test's folder still exist. The options are
// one instance for the whole process, so they return to their defaults here, or they would reach
// the next test.
WorkbenchTest::~WorkbenchTest()
{
    m_workbench.reset();
    *HXVSystemOptions::getInstance() = {};
}

// The fixed size keeps the layout, and with it the pixels that clicks land on, the same from run
// to run. After endWorkbench() the next call builds a new workbench.
Workbench& WorkbenchTest::workbench()
{
    if (!m_workbench) {
        Workbench::setUpApplication();
        m_workbench = std::make_unique<Workbench>();
        m_workbench->window().resize(1920, 1080);
        m_workbench->window().show();
    }
    return *m_workbench;
}

void WorkbenchTest::open(const sample::Builder& builder)
{
    ASSERT_TRUE(workbench().projects().openProject(writeProject(builder)));
    settle();
}

void WorkbenchTest::saveAndReopen()
{
    // Read before closing, while there is still a current project to ask.
    const QString file = service()->project()->filePath();
    choose("Save");
    choose("Close");
    ASSERT_TRUE(workbench().projects().openProject(file));
    settle();
}

QList<IHXVElementDrawObj*> WorkbenchTest::objects(int elementType)
{
    return service()->state()->currentFloor()->drawObjs({elementType});
}

void WorkbenchTest::showPage(const QString& title)
{
    window().findChild<host::Ribbon*>()->showPage(title);
    settle();
}

void WorkbenchTest::press(const QString& actionId)
{
    auto* ribbon = window().findChild<host::Ribbon*>();
    const int pages = ribbon->count();
    // The search starts at the current page and wraps around: with 5 pages and page 3 current it
    // visits 3, 4, 0, 1, 2. An action that has buttons on several pages is thus pressed where the
    // user already is.
    for (int i = 0; i < pages; ++i) {
        QWidget* page = ribbon->widget((ribbon->currentIndex() + i) % pages);
        for (QToolButton* button : page->findChildren<QToolButton*>()) {
            const QAction* action = button->defaultAction(); // none for the page's scroll arrows
            if (!action || action->objectName() != actionId || !button->isVisibleTo(page))
                continue;
            ribbon->setCurrentWidget(page);
            settle();
            ASSERT_TRUE(button->isEnabled()) << actionId;
            QTest::mouseClick(button, Qt::LeftButton);
            return settle();
        }
    }
    FAIL() << "no button for " << actionId << " with the current element type";
}

void WorkbenchTest::choose(const QString& name)
{
    // A disabled action ignores trigger() without a word, hence the check.
    auto* action = window().findChild<QAction*>(name);
    ASSERT_TRUE(action && action->isEnabled()) << name;
    action->trigger();
    settle();
}

QWidget* WorkbenchTest::shownToolWindow()
{
    return HXVModellessMgr::getInstance()->getCurShowWidget();
}

void WorkbenchTest::click(const QString& name)
{
    auto* button = toolWindow() ? toolWindow()->findChild<QAbstractButton*>(name) : nullptr;
    ASSERT_TRUE(button) << name;
    // Near the left end, where a check box has its box.
    QTest::mouseClick(button, Qt::LeftButton, {}, {6, button->height() / 2});
    settle();
}

// Real key strokes pass through validators and signal an edit by the user, which setText() would
// not. Unlike its neighbours, this does not settle: what Return posts stays pending until the next
// helper that does.
void WorkbenchTest::type(const QString& name, const QString& text)
{
    auto* field = toolWindow() ? toolWindow()->findChild<QLineEdit*>(name) : nullptr;
    ASSERT_TRUE(field) << name;
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void WorkbenchTest::clickAt(QPointF place, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(plan(), button, modifiers, plan()->toScreen().map(place).toPoint());
    settle();
}

void WorkbenchTest::dragBox(const QRectF& box)
{
    // The mapped rectangle is normalised, so the drag runs from top left to bottom right on the
    // screen whichever way the plan's axes point. QRect's bottomRight() lies one pixel inside: a
    // box at (100, 50) of 200 x 100 pixels ends at (299, 149).
    const QRect pixels = plan()->toScreen().mapRect(box).toRect();
    QTest::mousePress(plan(), Qt::LeftButton, {}, pixels.topLeft());
    QMouseEvent move(QEvent::MouseMove, pixels.bottomRight(), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(plan(), &move);
    QTest::mouseRelease(plan(), Qt::LeftButton, {}, pixels.bottomRight());
    settle();
}

void WorkbenchTest::pick(const QList<IHXVElementDrawObj*>& picked)
{
    ASSERT_TRUE(plan()->picker().isPicking());
    // The objects go straight into the selection, without a click on each; Return then ends the
    // pick with whatever is selected. That is why pickAll() can pass an empty list.
    for (IHXVElementDrawObj* object : picked)
        service()->state()->selection()->add(object);
    QTest::keyClick(plan(), Qt::Key_Return);
    settle();
}

void WorkbenchTest::pickAll()
{
    QTest::keyClick(plan(), Qt::Key_A, Qt::ControlModifier);
    pick({});
}

void WorkbenchTest::escape()
{
    QTest::keyClick(plan(), Qt::Key_Escape);
    settle();
}

void WorkbenchTest::settle()
{
    // processEvents() leaves deferred deletions pending, so they are sent by hand. The second
    // round handles what the deletions themselves have posted.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void WorkbenchTest::screenshot(QWidget* widget, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("TDR_SCREENSHOTS"); !folder.isEmpty())
        widget->grab().save(folder + '/' + name + ".png");
}

} // namespace test
