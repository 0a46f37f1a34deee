/*
 * Drives the bar diagram window through its own widgets and checks that its member list, floor
 * box, title and drawing agree with the model and the plan. The fixture's helpers find the window
 * afresh on each call and turn what it shows into plain strings for the tests to compare. A test
 * opens a project, presses the diagrams button, then acts in the list, the floor box, the plan or
 * the model and reads the strings again. Later tests cover when the window closes, the size it
 * reopens at, a button that depends on the window shown, and the message sent over a local socket.
 */
#include "Host/link/BimLink.h"
#include "Host/rebar/column/ColumnCalculation.h"
#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/HXVCore.h"
#include "host/TDR4Socket.h"
#include "host/TDRBarArrangeDiagram.h"
#include "host/TDRModel.h"
#include "support/WorkbenchTest.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr char kDiagrams[] = "TDR_PBTViewAc";
// Serves both to find the column through columnAt() and to click it in the plan, so it has to be
// the centre of a column's outline in the sample project.
constexpr QPointF kInnerColumn{6000, 6000};

class DiagramManagerTest : public WorkbenchTest
{
protected:
    // Null once the window has closed, which one test relies on. The helpers below dereference it,
    // so they need the window open.
    TDRBarArrangeDiagramManagerFrm* manager() { return toolWindow<TDRBarArrangeDiagramManagerFrm>(); }
    QTreeWidget* tree() { return manager()->findChild<QTreeWidget*>("MemberTree"); }
    QComboBox* floors() { return manager()->findChild<QComboBox*>("FloorBox"); }
    std::string title() { return manager()->findChild<QLabel*>("MemberTitle")->text().toStdString(); }

    /// The kinds, each with its members: "柱（2）: KZ1 KZ2 | 梁（1）: KL1".
    std::string listed()
    {
        // The brackets and the count are part of the kind's own text; only the colon, the spaces
        // and the bars between groups are added here.
        QStringList groups;
        for (int group = 0; group < tree()->topLevelItemCount(); ++group) {
            const QTreeWidgetItem* kind = tree()->topLevelItem(group);
            QStringList names;
            for (int row = 0; row < kind->childCount(); ++row)
                names << kind->child(row)->text(0);
            groups << kind->text(0) + ": " + names.join(' ');
        }
        return groups.join(" | ").toStdString();
    }

    /// What the shown diagram draws, a line to each member; empty when none is shown.
    std::string diagram()
    {
        // The search starts at the current page, so an elevation on a page that is not showing is
        // not read by mistake.
        QWidget* page = manager()->findChild<QStackedWidget*>()->currentWidget();
        const auto* elevation = page->findChild<QWidget*>("Elevation");
        return elevation ? elevation->accessibleDescription().toStdString() : std::string();
    }

    /// Clicks the member in the list, like the user.
    void clickMember(const QString& name)
    {
        // Members are children of their kinds, hence the recursive search. The match is exact so
        // that "L1" does not find "KL1"; of several members with one name the first is taken.
        const QList<QTreeWidgetItem*> found = tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << name;
        // visualItemRect() gives a place in the viewport, so an item that is scrolled out of view
        // would be clicked outside it.
        tree()->scrollToItem(found.front());
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          tree()->visualItemRect(found.front()).center());
        settle();
    }

    IHXVElementDrawObj* columnAt(QPointF place)
    {
        for (IHXVElementDrawObj* column : objects(TElementType::Column)) {
            if (column->shape()->outline().boundingRect().center() == place)
                return column;
        }
        return nullptr;
    }
};

TEST_F(DiagramManagerTest, ListsTheFloorsCalculatedMembersAndShowsTheChosenOne)
{
    open();
    // Columns have their hoops until their longitudinal bars are calculated.
    expectSuccess(host::calculateColumn(*GetTDRProjectExtra(service()), columnAt(kInnerColumn)));
    press(kDiagrams);
    // Ends after the fifth name on purpose: the match is on a part of the text, so the other
    // columns need not be spelled out.
    EXPECT_THAT(listed(), HasSubstr("柱（24）: KZ1 KZ1 KZ1 KZ1 KZ2"));
    EXPECT_THAT(listed(), HasSubstr(" | 梁（12）: KL1 KL1 KL2 KL2 KL3 KL3 KL4 KL4 KL4 KL4 L1 L1"));
    EXPECT_EQ(floors()->currentText(), "首层");
    EXPECT_EQ(title(), "首层　柱　KZ1");
    // The first column is not the one calculated above, so its diagram has a heading and no bars.
    // The calculated one, clicked in the plan further down, shows lengths after " L=".
    EXPECT_EQ(diagram(), "KZ1 × 1");
    EXPECT_EQ(manager()->isTabChangedNeedClosed(), 1);

    clickMember("L1");
    EXPECT_EQ(title(), "首层　梁　L1");
    EXPECT_THAT(diagram(), HasSubstr("上部通长筋"));
    EXPECT_EQ(manager()->isTabChangedNeedClosed(), 0);
    // The plan shows where it is.
    const std::vector<IHXVElementDrawObj*> selected = service()->state()->selection()->objects();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front()->element()->name(), "L1");
    screenshot(manager(), "diagram-manager-beam");

    clickAt(kInnerColumn);
    // Many columns are named KZ1, so the name could not tell which one is current; the id kept in
    // the item can.
    EXPECT_EQ(tree()->currentItem()->data(0, Qt::UserRole).toLongLong(), columnAt(kInnerColumn)->id());
    EXPECT_THAT(diagram(), HasSubstr(" L="));
    screenshot(manager(), "diagram-manager-column");
}

TEST_F(DiagramManagerTest, FollowsTheFloorsAndTheModel)
{
    open();
    press(kDiagrams);
    service()->state()->setCurrentFloor(service()->model()->floors().at(2));
    settle();
    EXPECT_EQ(floors()->currentText(), "第2层");
    EXPECT_THAT(title(), HasSubstr("第2层　柱　"));

    // A change made in the box itself has to reach the list, title and diagram at once: nothing
    // settles before they are read.
    floors()->setCurrentIndex(floors()->findText("基础层"));
    EXPECT_THAT(listed(), testing::StartsWith("基础梁（"));
    EXPECT_THAT(title(), HasSubstr("基础层　基础梁　"));
    EXPECT_THAT(diagram(), HasSubstr("上部通长筋"));

    // A member picked on the floor in the plan brings its floor back.
    service()->state()->setCurrentFloor(service()->model()->floors().at(1));
    settle();
    clickAt(kInnerColumn);
    IHXVElementDrawObj* column = columnAt(kInnerColumn);
    EXPECT_EQ(tree()->currentItem()->data(0, Qt::UserRole).toLongLong(), column->id());
    EXPECT_THAT(diagram(), Not(HasSubstr(" L=")));

    {
        // The scope ends the edit before the window is read; the calculated bars are expected to
        // show after that without another click.
        const ModelEdit edit(service()->model());
        expectSuccess(host::calculateColumn(*GetTDRProjectExtra(service()), column));
    }
    settle();
    EXPECT_THAT(diagram(), HasSubstr(" L="));

    // Deletes the column that the click in the plan selected. The window then has no member to
    // show, so the title and the diagram are empty while the list goes down from 24 to 23.
    choose("Delete");
    EXPECT_THAT(listed(), HasSubstr("柱（23）"));
    EXPECT_EQ(title(), "");
    EXPECT_EQ(diagram(), "");
    screenshot(manager(), "diagram-manager-none");
    undo();
    EXPECT_THAT(listed(), HasSubstr("柱（24）"));
}

TEST_F(DiagramManagerTest, OnlyAColumnsDiagramClosesWithTheCalculationPage)
{
    open();
    const std::pair<const char*, bool> cases[] = {{"KZ1", true}, {"KL1", false}};
    for (const auto& [member, closes] : cases) {
        press(kDiagrams);
        clickMember(member);
        showPage("梁");
        // A closed window makes manager() null, so its negation is true exactly when the window
        // went away with the change of page.
        EXPECT_EQ(!manager(), closes) << member;
    }
}

TEST_F(DiagramManagerTest, OpensWhereItWasClosedAndClosesTheShownWindow)
{
    open();
    press("TDR_EditColumnNumberAc");
    press(kDiagrams);
    ASSERT_TRUE(manager());
    // Another tool window was opened first, so this shows that the diagram window has taken its
    // place.
    EXPECT_EQ(HXVModellessMgr::getInstance()->getCurShowWidget(), manager());
    manager()->resize(700, 500);
    manager()->close();
    settle();
    press(kDiagrams);
    EXPECT_EQ(manager()->size(), QSize(700, 500));
}

TEST_F(DiagramManagerTest, TheColumnDetailButtonIsOffWhileAColumnWindowIsShown)
{
    open();
    const auto enabled = [this] {
        const HXVCustomFunctionImp::Function predicate =
            HXVCustomFunctionImp::getInstance()->customFunction("tdrColumnDetailCheckButtonEnable");
        const bool answer = predicate(window().uiService(), service(), nullptr);
        // The predicate has to give the same answer without window, service or object.
        EXPECT_EQ(predicate(nullptr, nullptr, nullptr), answer);
        return answer;
    };
    EXPECT_TRUE(enabled());

    const std::pair<const char*, bool> cases[] = {
        {"TDR_ColumnSetHoopBarCountAc", false},
        {"TDR_ColumnClassifyCalculateAc", false},
        {"TDR_DiamChangeTypeQueryAc", false},
        {"TDR_EditPileClassifyQuery", false},
        {"TDR_ColumnConnectedTypeQueryAc", true},
        {"TDR_EditColumnNumberAc", true},
        {kDiagrams, true},
    };
    // Nothing is closed between the presses, so the answer must follow the window shown now: it
    // turns true again after four windows that make it false.
    for (const auto& [action, answer] : cases) {
        press(action);
        EXPECT_EQ(enabled(), answer) << action;
    }
}

TEST_F(DiagramManagerTest, UnderTheBimHostItTellsThatTheWindowIsShown)
{
    QLocalServer server;
    ASSERT_TRUE(server.listen(path("bim.sock")));
    host::BimLink link([] { return true; });
    expectSuccess(link.connectTo(path("bim.sock")));
    ASSERT_TRUE(server.waitForNewConnection(10000));
    QLocalSocket* peer = server.nextPendingConnection();
    // Settles, waits up to 100 ms for data, and then takes whole lines only, one JSON object to
    // each. Silence gives an empty list.
    const auto received = [&] {
        settle();
        peer->waitForReadyRead(100);
        QList<QJsonObject> messages;
        while (peer->canReadLine())
            messages << QJsonDocument::fromJson(peer->readLine()).object();
        return messages;
    };

    for (const int runType : {0, 1}) {
        setSystemOption("TDR4RunType", runType);
        open(sample::gridBuilder(1, 1));
        // Drops what opening the project sent, so that the messages counted below come from the
        // press alone.
        received();
        press(kDiagrams);
        const QList<QJsonObject> messages = received();
        if (runType == 1) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0].value("type"), "DialogShowed");
            EXPECT_EQ(messages[0].value("dialog"), "TDRBarArrangeDiagramManagerFrm");
            EXPECT_EQ(messages[0].value("editsProject"), false);
        } else {
            EXPECT_THAT(messages, IsEmpty());
        }
        choose("Close");
    }
}

} // namespace
