/*
 * Runs the query that groups picked columns by how their bars connect, and checks the cards, the
 * sub-groups of tiles and the two ways of copying marks to other columns. The tests prepare bars
 * directly on the model, run query(), and then act through the tile menu, the brush or the copy
 * operation itself. Results are read back as marks, picture names, messages and undo steps.
 * Preparing the bars leaves no undo step, so the undo counts cover only what a test does
 * afterwards.
 */
#include "ColumnQueryTest.h"
#include "host/TDRColumnOperations.h"

#include <QLabel>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kApply[] = "纵筋标记应用到其他同名柱";

class ConnectStateQueryTest : public ColumnQueryTest
{
protected:
    // The command must be pressed before anything is picked. An empty list picks all columns, so
    // it cannot stand for an empty pick.
    void query(const QList<IHXVElementDrawObj*>& columns = {})
    {
        press("TDR_ColumnConnectedTypeQueryAc");
        columns.isEmpty() ? pickAll() : pick(columns);
    }

    static void capFirstBar(const IHXVElementDrawObj* edo)
    {
        // The bar above is marked as a dowel before the two are disconnected, since above() needs
        // the connection. In marksOf() the first word then holds the tops and the second the feet:
        // the capped column reads "bccccccc dddddddd", b being the bend on its first bar.
        const ITDRColumnStraightBar* bar = barsOf(edo).first();
        bar->above().setDowelBar(true);
        bar->disconnectUp();
        bar->setTopBend(true);
    }

    QStringList offeredEntries()
    {
        QStringList texts;
        // Set before fromMenu() so that it fires while the menu is up. The texts are captured by
        // reference and must be filled before this method returns. Unlike the list from
        // fromMenu(), this one leaves out separators and hidden or disabled entries.
        QTimer::singleShot(0, toolWindow(), [&] {
            for (const QAction* action : QApplication::activePopupWidget()->actions()) {
                if (action->isVisible() && action->isEnabled() && !action->isSeparator())
                    texts << action->text();
            }
        });
        fromMenu();
        return texts;
    }

    QString hint() { return toolWindow()->findChild<QLabel*>("hintLabel")->text(); }

    void rightClick(const IHXVElementDrawObj* edo)
    {
        // The click goes to the native window rather than to the list, so the centre of the tile
        // is mapped from the viewport to the tool window.
        const QPoint place =
            tileList()->viewport()->mapTo(toolWindow(), Lists::centerOf(tileList(), rowOf(edo)));
        QTest::mouseClick(toolWindow()->windowHandle(), Qt::RightButton, {}, place);
        settle();
    }
};

TEST_F(ConnectStateQueryTest, HidesForThePickAndGroupsByStateNameAndSurroundings)
{
    QWidget* elementList = window().findChild<QWidget*>("DockElementList");
    press("TDR_ColumnConnectedTypeQueryAc");
    EXPECT_FALSE(toolWindow()->isVisible());
    EXPECT_FALSE(elementList->isEnabled());
    escape();
    EXPECT_TRUE(toolWindow()->isVisible());
    // Leaving the pick with nothing chosen shows all five states at 0; after a real pick only the
    // states that occur have a card.
    EXPECT_THAT(cards(), ElementsAre("本层部分连通柱 0", "本层完全封顶柱 0", "本层完全连通柱 0",
                                     "本层局部插筋柱 0", "本层新生根柱 0"));

    click("pickUpBtn");
    pickAll();
    EXPECT_THAT(cards(), ElementsAre("本层部分连通柱 4", "本层完全封顶柱 1", "本层完全连通柱 19"));

    // The same columns are judged anew on the current storey, so it is changed before the pick.
    // Both storeys add up to 24 columns: 4 + 1 + 19 and 19 + 4 + 1.
    goTo(2);
    click("pickUpBtn");
    pickAll();
    EXPECT_THAT(cards(), ElementsAre("本层完全连通柱 19", "本层局部插筋柱 4", "本层新生根柱 1"));
    screenshot(toolWindow(), "connect-query");

    toolWindow()->close();
    EXPECT_TRUE(elementList->isEnabled());
}

TEST_F(ConnectStateQueryTest, SubGroupsStayTogetherWhateverTheStoredSort)
{
    const QList<IHXVElementDrawObj*> columns{column(kInner), column({6000, 0}), column(kOtherInner),
                                             column({12000, 0})};
    // The numbers Z1 to Z4 alternate between the names KZ3 and KZ2, so an order by number would
    // tear both sub-groups apart.
    for (int i = 0; i < columns.size(); ++i) {
        SplitNumber{"Z", QString::number(i + 1), ""}.writeTo(columns[i]);
        columns[i]->properties()->setInt(u"SortType", 1, Notify);
    }
    query(columns);
    openCard(0);
    EXPECT_EQ(tileNames(), "KZ2 KZ2 | KZ3 KZ3");

    clickTiles({columns[2]});
    fromMenu("剔除");
    EXPECT_EQ(tileNames(), "KZ2 KZ2 | KZ3");
    EXPECT_THAT(cards(), ElementsAre("本层完全连通柱 3"));
    EXPECT_EQ(cardList()->currentIndex().row(), 0);

    remove(columns[1]);
    click("refreshBtn");
    EXPECT_EQ(tileNames(), "KZ2 | KZ3");
    // The undo returns the deleted KZ2 at the next refresh, while the KZ3 taken out by hand stays
    // out.
    undo();
    click("refreshBtn");
    EXPECT_EQ(tileNames(), "KZ2 KZ2 | KZ3");
}

TEST_F(ConnectStateQueryTest, AppliesWithinTheSubGroupAsOneStep)
{
    IHXVElementDrawObj* source = column(kInner);
    IHXVElementDrawObj* target = column(kOtherInner);
    IHXVElementDrawObj* locked = column(kOnDeepRaft);
    capFirstBar(source);
    TDRColumnStraightBarAutoMarkOperation::clearMark({target, locked, column(kStopsEarly)});
    locked->setLocked(true);
    query({source, target, locked, column(kStopsEarly)});
    // The fourth column has the same name but other surroundings, so it forms its own sub-group
    // and must get nothing from the source.
    EXPECT_EQ(tileNames(), "KZ3 KZ3 KZ3 | KZ3");
    EXPECT_EQ(pictureOf(target), "ColumnStateNone");
    EXPECT_EQ(pictureOf(locked), "ColumnStateNoneL");

    // The target has no marks yet, so the entry for applying them to others is not offered.
    clickTiles({target});
    EXPECT_THAT(offeredEntries(), ElementsAre("锁定", "解锁", "剔除"));

    clickTiles({source});
    fromMenu(kApply);
    EXPECT_THAT(user.takeSeen(), ElementsAre("应用成功1个柱  未成功的原因：目的柱已锁定"));
    EXPECT_EQ(marksOf(target), "bccccccc dddddddd");
    // The copy also reaches the column above the target: its first bar becomes a dowel there, to
    // fit the capped bar below.
    EXPECT_EQ(marksOf(column(kOtherInner, 2)), "cccccccc dccccccc");
    EXPECT_EQ(marksOf(column(kStopsEarly)), "........ ........");
    EXPECT_EQ(pictureOf(target), "ColumnStateAll");
    EXPECT_EQ(history()->undoText(), "撤消 <连通分类> [应用到同名柱] 的操作");
    screenshot(toolWindow(), "connect-applied");

    undo();
    // Both storeys were written in a single step, so one undo leaves the history empty.
    EXPECT_EQ(history()->undoCount(), 0);
    EXPECT_EQ(marksOf(target), "........ ........");
    EXPECT_EQ(pictureOf(target), "ColumnStateNone");
    locked->setLocked(false);
    EXPECT_EQ(pictureOf(locked), "ColumnStateNone");
}

TEST_F(ConnectStateQueryTest, TheBrushCopiesFromAMarkedSourceThatStillExists)
{
    IHXVElementDrawObj* source = column(kInner);
    IHXVElementDrawObj* target = column({6000, 0});
    capFirstBar(source);
    TDRColumnStraightBarAutoMarkOperation::clearMark({target});
    query({source, target, column(kCorner)});
    toolWindow()->resize(660, 590);
    settle();

    click("brushBtn");
    clickTiles({target});
    // The first click under the brush chooses the source. An unmarked one is refused, and the hint
    // goes on asking for a source.
    EXPECT_THAT(user.takeSeen(), ElementsAre("纵筋未被完全标记，不能格式刷"));
    EXPECT_EQ(hint(), "格式刷：左键单击选择源柱");
    clickTiles({source});
    EXPECT_EQ(hint(), "格式刷：单选或多选目的柱，之后按右键执行");
    clickTiles({column(kCorner), source, target});
    screenshot(toolWindow(), "connect-brush");
    rightClick(target);
    // Of the three chosen tiles only the target is counted. The corner column gives the reason,
    // and the source itself is passed over without one.
    EXPECT_THAT(user.takeSeen(), ElementsAre("格式刷成功1个柱  未成功的原因：纵筋根数或位置不同"));
    EXPECT_EQ(marksOf(target), "bccccccc dddddddd");
    EXPECT_EQ(history()->undoText(), "撤消 <连通分类> [格式刷] 的操作");
    EXPECT_EQ(hint(), "");
    undo();

    // A marked column that is already selected becomes the source as soon as the brush is pressed,
    // so the hint goes straight to the targets.
    clickTiles({source});
    click("brushBtn");
    EXPECT_EQ(hint(), "格式刷：单选或多选目的柱，之后按右键执行");
    remove(source);
    clickTiles({target});
    rightClick(target);
    EXPECT_THAT(user.takeSeen(), IsEmpty());
    // The one step is the deletion of the source; the right click added none.
    EXPECT_EQ(history()->undoCount(), 1);
    EXPECT_EQ(marksOf(target), "........ ........");
}

TEST_F(ConnectStateQueryTest, ARefusedCopyGivesItsReasonAndChangesNothing)
{
    using Result = TDRColumnStateCopyErrorType;
    capFirstBar(column(kInner));
    column(kOtherInner, 2)->setLocked(true);
    // Without the column below, the one on storey 2 serves twice: as a source that is not fully
    // marked, and as a target whose lower bars differ.
    remove(column(kOnDeepRaft));
    const struct
    {
        IHXVElementDrawObj* source;
        IHXVElementDrawObj* target;
        Result result;
    } cases[] = {
        {column(kOnDeepRaft, 2), column(kInner, 2), Result::SourceNotMarked},
        {column(kInner), column(kInner, 2), Result::OtherFloor},
        {column(kInner), column(kStopsEarly), Result::UpperBarsDiffer},
        {column(kInner, 2), column(kOnDeepRaft, 2), Result::LowerBarsDiffer},
        {column(kInner), column(kOtherInner), Result::NeighbourLocked},
    };
    // Taken after the preparation, so that only the copies could make a difference.
    const QStringList before = dump(*service()->model()->database());
    for (const auto& [source, target, result] : cases)
        EXPECT_EQ(TDRColumnStraightBarConnectStateOperation::copyColumnState(source, target), result);
    // Compared within EXPECT_TRUE so that a failure does not print two whole databases.
    EXPECT_TRUE(dump(*service()->model()->database()) == before);
}

} // namespace
} // namespace test
