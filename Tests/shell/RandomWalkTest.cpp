/*
 * Drives the workbench through random user steps, then checks that the project file can still be
 * opened. Each turn of the loop takes one step and fails if the window is still busy after it.
 * Every draw comes from one seeded generator, so a seed gives the same draws again. The log that
 * goes with a failed assertion names the steps, except for the closing of a tool window. A step
 * may close the project, so the path of its file is kept apart from the service.
 */
#include "support/WorkbenchTest.h"

#include "Host/ui/Ribbon.h"
#include "host/HXVControls.h"

#include <QAbstractButton>
#include <QRandomGenerator>
#include <QToolButton>

using namespace test;

namespace {

/// A seeded walk over what a user can do, with tool windows open on the way: ribbon commands, picks, the
/// buttons of tool windows, deletions, undo, redo, floors and kinds of element, saving, closing and opening.
/// TDR_WALK_SEED and TDR_WALK_STEPS choose another walk, or a longer one.
class RandomWalkTest : public WorkbenchTest
{
protected:
    RandomWalkTest()
        : m_random(quint32(qEnvironmentVariableIntValue("TDR_WALK_SEED")))
    {
        // Any other dialog is cancelled, as a user in a hurry would.
        user.onDialog = [](QDialog* dialog) { dialog->reject(); };
    }

    // An unset, unreadable, zero or negative TDR_WALK_STEPS gives the default of 120.
    int steps() const
    {
        const int steps = qEnvironmentVariableIntValue("TDR_WALK_STEPS");
        return steps > 0 ? steps : 120;
    }

    // Draws one item and returns a copy of it. The list must not be empty, as an index is asked
    // for even then.
    template <class List>
    auto any(const List& list)
    {
        return list[int(m_random.bounded(quint32(list.size())))];
    }

    // Takes one step. A closed project or a waiting pick decides the step by itself; otherwise one
    // draw of ten does, so 3 in 10 steps press a ribbon command and 2 in 10 click in a tool
    // window.
    void step()
    {
        if (!service())
            return reopen();
        if (plan()->picker().isPicking())
            return answerPick();
        switch (m_random.bounded(10)) {
        case 0:
        case 1:
        case 2:
            return pressAnyButton();
        case 3:
        case 4:
            return clickInToolWindow();
        case 5:
            return deleteSome();
        case 6:
            return m_random.bounded(2) ? undoIfAny() : redoIfAny();
        case 7:
            return changePlace();
        case 8:
            if (QWidget* tool = HXVModellessMgr::getInstance()->getCurShowWidget())
                tool->close();
            return settle();
        default:
            // Three of four of these draws save first; the fourth closes without saving.
            return m_random.bounded(4) ? saveAndReopen() : closeAndReopen();
        }
    }

    /// Any enabled command of any page that shows for the current kind of element, each as likely.
    void pressAnyButton()
    {
        auto* ribbon = window().findChild<host::Ribbon*>();
        // Keyed by the command's name, so a command with buttons on several pages counts once,
        // with the last page's button. The map is sorted by name, which keeps the order the same
        // for a given seed.
        QMap<QString, QPair<int, QToolButton*>> buttons;
        for (int page = 0; page < ribbon->count(); ++page) {
            for (QToolButton* button : ribbon->widget(page)->findChildren<QToolButton*>()) {
                const QAction* action = button->defaultAction();
                // Visibility is asked relative to the page, since the pages that are not current
                // are hidden themselves.
                if (action && button->isEnabled() && button->isVisibleTo(ribbon->widget(page))
                    && !kLeftAlone.contains(action->objectName()))
                    buttons.insert(action->objectName(), {page, button});
            }
        }
        if (buttons.isEmpty())
            return;
        const auto [page, button] = any(buttons.values());
        // The button's page has to be in front before the mouse can reach the button.
        ribbon->setCurrentIndex(page);
        settle();
        m_log << button->defaultAction()->objectName();
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    void clickInToolWindow()
    {
        QWidget* tool = HXVModellessMgr::getInstance()->getCurShowWidget();
        if (!tool || !tool->isVisible())
            return;
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : tool->findChildren<QAbstractButton*>()) {
            if (button->isEnabled() && button->isVisibleTo(tool))
                buttons << button;
        }
        if (buttons.isEmpty())
            return;
        QAbstractButton* button = any(buttons);
        // Noted before the click, which may close the window that the name is read from.
        m_log << tool->metaObject()->className() + QString(':') + button->objectName();
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    void answerPick()
    {
        m_log << "pick";
        switch (m_random.bounded(3)) {
        case 0:
            return pickAll();
        case 1: {
            const QList<IHXVElementDrawObj*> all = objectsOnFloor();
            QList<IHXVElementDrawObj*> some;
            // The same object may be drawn twice, and on an empty floor the pick is answered with
            // an empty list.
            for (int i = 0; i < 3 && !all.isEmpty(); ++i)
                some << any(all);
            return pick(some);
        }
        default:
            return escape();
        }
    }

    void deleteSome()
    {
        const QList<IHXVElementDrawObj*> all = objectsOnFloor();
        if (all.isEmpty())
            return;
        m_log << "delete";
        IHXVSelection* selection = service()->state()->selection();
        // Clearing and adding are bracketed as one update of the selection.
        selection->beginUpdate();
        selection->clear();
        selection->add(any(all));
        selection->endUpdate();
        QTest::keyClick(plan(), Qt::Key_Delete);
        settle();
    }

    void undoIfAny()
    {
        if (service()->commandLog()->undoCount() > 0 && !isBusy()) {
            m_log << "undo";
            undo();
        }
    }

    void redoIfAny()
    {
        if (service()->commandLog()->redoCount() > 0 && !isBusy()) {
            m_log << "redo";
            redo();
        }
    }

    void changePlace()
    {
        IHXVEditState* state = service()->state();
        if (m_random.bounded(2)) {
            m_log << "floor";
            state->setCurrentFloor(any(service()->model()->floors()));
        } else {
            m_log << "kind";
            state->setCurrentElementType(any(kKinds));
        }
        settle();
    }

    void saveAndReopen()
    {
        m_log << "save";
        // The base class has to be named, or this method would call itself.
        WorkbenchTest::saveAndReopen();
    }

    void closeAndReopen()
    {
        m_log << "close";
        // Read before closing, because afterwards there may be no service to ask.
        m_file = service()->project()->filePath();
        choose("Close");
        reopen();
    }

    void reopen()
    {
        // Does nothing while a project is open, so a close that did not go through leaves the walk
        // where it was.
        if (!service() && !m_file.isEmpty()) {
            m_log << "open";
            EXPECT_TRUE(workbench().projects().openProject(m_file));
            settle();
        }
    }

    bool isBusy() { return window().isBusy(); }

    QList<IHXVElementDrawObj*> objectsOnFloor()
    {
        QList<IHXVElementDrawObj*> all;
        for (const int kind : kKinds)
            all += objects(kind);
        return all;
    }

    QStringList m_log;
    QString m_file;

private:
    // Windows that would leave the walk: the BIM host's return hides the workbench.
    const QStringList kLeftAlone{"TDR4SRV_ExportToHalvarcAc"};
    // The kinds that the walk switches between, and whose objects it picks and deletes.
    const QList<int> kKinds{TElementType::Column, TElementType::Beam, TElementType::Slab,
                            TElementType::ShearWall, TElementType::NegReinforcement};
    QRandomGenerator m_random;
};

// After the walk, the open tool window and a waiting pick are ended and a closed project is opened
// again, so that Save and Close have a project to work on. The last opening is the real check of
// the file.
TEST_F(RandomWalkTest, NothingCrashesAndTheSavedFileStillOpens)
{
    open();
    m_file = service()->project()->filePath();
    for (int i = 0; i < steps() && !HasFatalFailure(); ++i) {
        step();
        ASSERT_FALSE(isBusy()) << m_log.join(' ').toStdString();
    }
    if (QWidget* tool = HXVModellessMgr::getInstance()->getCurShowWidget())
        tool->close();
    if (plan() && plan()->picker().isPicking())
        escape();
    if (!service())
        reopen();
    choose("Save");
    choose("Close");
    ASSERT_TRUE(workbench().projects().openProject(m_file)) << m_log.join(' ').toStdString();
    EXPECT_GT(service()->model()->floors().size(), 0);
    if (qEnvironmentVariableIsSet("TDR_WALK_VERBOSE"))
        fprintf(stderr, "%s\n", qUtf8Printable(m_log.join(' ')));
}

} // namespace
