/*
 * Drives the classify panels as a user does, by clicks and menu entries, and compares three
 * things: the rows of the tile model, the host's selection and the undo history. Each test fills
 * the groups first and then shows a panel on them, since the panel takes its tiles from the group
 * that is current. The plain, grouped and multi-level models are each covered with a panel that
 * uses them.
 */
#include "PanelTest.h"
#include "column/panel/TDRClassifyWidget.h"
#include "column/panel/TDRColumnGroupClassifyWidget.h"
#include "column/panel/TDRMultiLevelGroupListDelegate.h"
#include "column/panel/TDRMultiLevelGroupListModel.h"

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ClassifyPanelTest : public PanelTest
{
protected:
    // Joins service, model and groups to the panel, with the first group current. The groups come
    // after the model that is to show them.
    void show(ClassifyPanel& panel, TDRColumnListModel& model)
    {
        panel.setTitle("分类");
        panel.setService(service());
        panel.setItemListModel(&model);
        watch(&model);
        watch(panel.classifyView()->model());
        panel.setGroups(&groups, 0);
        panel.resize(700, 520);
        panel.show();
        settle();
    }

    // A member, so that it outlives the panels, which are locals of the tests.
    TDRColumnListModel tiles;
};

TEST_F(ClassifyPanelTest, ThePlanFollowsTheTiles)
{
    // Each pair is an index into columns and the number of the subgroup the tile belongs to.
    addGroup("600", {{2, 0}, {0, 0}, {1, 0}})->setSeperator(true);
    addGroup("800", {{4, 0}, {3, 0}})->setTopRightColor(Qt::darkGreen);
    initClassifyItemData(groups[0]->items()[0], columns[2]->id(), "KZ3",
                         ":/PluginRes/images/Foundation_CoreArea_Lock.png", "12", "3/4", "4", "25", "焊",
                         "低");
    {
        // Has its own scope, so that the selection can be checked after the panel is gone.
        TDRColumnClassifyWidget panel;
        show(panel, tiles);
        EXPECT_EQ(rows(tiles), "KZ1 KZ2 KZ3");
        clickRows(panel.itemsView(), {2, 0});
        EXPECT_THAT(hostSelection(), ElementsAre(columns[2], columns[0]));
        clickRows(panel.itemsView(), {1});
        EXPECT_THAT(hostSelection(), ElementsAre(columns[1]));
        screenshot(&panel, "panel-columns");
        panel.selectEdos({columns[5], columns[2], columns[0]});
        // The selection is added to: columns[1] stays first, the two new ones follow in row order,
        // not in the order asked for, and columns[5] has no tile in this group.
        EXPECT_THAT(hostSelection(), ElementsAre(columns[1], columns[0], columns[2]));

        clickRows(panel.classifyView(), {1});
        EXPECT_EQ(rows(tiles), "KZ5 KZ4");
        EXPECT_THAT(hostSelection(), IsEmpty());
        panel.selectEdos({columns[3], columns[4]});
        EXPECT_THAT(hostSelection(), ElementsAre(columns[4], columns[3]));

        // Takes two entries for each call, the row and then the flag as 0 or 1.
        QList<int> asked;
        panel.setSelectEdoFunc(
            [&](const QModelIndex& index, bool select) { asked << index.row() << select; });
        clickRows(panel.itemsView(), {1});
        // With a function set, the panel reports to it and leaves the host alone. Both tiles were
        // selected, so a click on row 1 reports only that row 0 is dropped, and the host still
        // holds two.
        EXPECT_THAT(asked, ElementsAre(0, false));
        EXPECT_EQ(hostSelection().size(), 2u);
    }
    // The panel takes its selection with it when it is destroyed.
    EXPECT_THAT(hostSelection(), IsEmpty());
}

TEST_F(ClassifyPanelTest, ADoubleClickZooms)
{
    addGroup("A", {{4, 0}, {5, 0}});
    TDRColumnClassifyWidget panel;
    show(panel, tiles);
    // Removed only after the tiles were made, so row 1 stands for a column that no longer exists.
    service()->model()->drawObjManager()->remove(columns[5]);
    for (const int row : {0, 1}) {
        clickRows(panel.itemsView(), {row});
        QTest::mouseDClick(panel.itemsView()->viewport(), Qt::LeftButton, {},
                           centerOf(panel.itemsView(), row));
        // The tile without a column selects nothing.
        EXPECT_EQ(hostSelection().size(), row == 0 ? 1u : 0u);
        // The column is in the middle of the plan, and the deleted one leaves it there.
        QTest::mouseClick(plan(), Qt::LeftButton, {}, plan()->rect().center());
        EXPECT_THAT(hostSelection(), ElementsAre(columns[4]));
    }
}

TEST_F(ClassifyPanelTest, SortsAndLocksCanBeUndone)
{
    addGroup("A", {{0, 0}, {1, 0}, {2, 0}});
    TDRColumnClassifyWidget panel;
    show(panel, tiles);
    // The empty text is a separator. No tile is selected yet, so locking leaves no undo step.
    EXPECT_THAT(fromMenu(panel.itemsView(), "锁定"),
                ElementsAre("按名称排序", "按编号排序", "", "锁定", "解锁", "剔除"));
    EXPECT_EQ(history()->undoCount(), 0);

    fromMenu(panel.itemsView(), "按编号排序");
    EXPECT_EQ(rows(tiles), "KZ3 KZ2 KZ1");
    EXPECT_EQ(history()->undoText(), "撤消 按编号排序 的操作");
    for (const auto& [step, order] :
         {std::pair(&IHXVCommandLog::undo, "KZ1 KZ2 KZ3"), {&IHXVCommandLog::redo, "KZ3 KZ2 KZ1"}}) {
        (history()->*step)();
        // Sets the groups anew, so that the order is read from what undo or redo restored, not
        // from rows the model still held.
        panel.setGroups(&groups, 0);
        EXPECT_EQ(rows(tiles), order);
    }

    clickRows(panel.itemsView(), {0});
    fromMenu(panel.itemsView(), "锁定");
    EXPECT_TRUE(columns[2]->isLocked());
    EXPECT_FALSE(columns[1]->isLocked());
    fromMenu(panel.itemsView(), "解锁");
    EXPECT_FALSE(columns[2]->isLocked());
    EXPECT_EQ(history()->undoText(), "撤消 <分类查询> [解锁] 的操作");
    undo();
    EXPECT_TRUE(columns[2]->isLocked());

    // There is one group, so index 1 is out of range and the panel becomes empty.
    panel.setGroups(&groups, 1);
    fromMenu(panel.itemsView(), "按名称排序");
    EXPECT_EQ(rows(tiles), "");
    // Sort, lock and unlock made three steps and one was undone; sorting nothing adds none.
    EXPECT_EQ(history()->undoCount(), 2);
}

TEST_F(ClassifyPanelTest, RemovalTakesTheSelectedTilesDespiteSeparators)
{
    // Gives the rows KZ1, separator, KZ2, KZ3, separator, KZ4: a separator stands wherever the
    // second number changes.
    addGroup("A", {{0, 0}, {1, 1}, {2, 1}, {3, 2}});
    TDRGroupColumnListModel grouped;
    TDRColumnGroupClassifyWidget panel;
    // The model needs its view to work out how wide a separator is.
    grouped.m_pView = panel.itemsView();
    QStringList calls;
    panel.m_itemRemovedFunc = [&](TDRClassifyItemData* tile) { calls << tile->edoName(); };
    panel.setEdosRemovedFunc([&](int index) { calls << QString::number(index); });
    show(panel, grouped);
    EXPECT_EQ(grouped.index(1).data(SeparatorWidthRole), panel.itemsView()->width() - 50);

    // Rows 2 and 5 are KZ2 and KZ4; row 1 is a separator and must not be taken for a tile.
    clickRows(panel.itemsView(), {2, 1, 5});
    fromMenu(panel.itemsView(), "剔除");
    EXPECT_EQ(rows(grouped), "KZ1 | KZ3");
    // Tiles are reported from the last row to the first, then the group's index once. The
    // separator before KZ4 goes as well, as nothing follows it.
    EXPECT_THAT(calls, ElementsAre("KZ4", "KZ2", "0"));
    EXPECT_THAT(hostSelection(), IsEmpty());
    EXPECT_EQ(history()->undoCount(), 0);
}

TEST_F(ClassifyPanelTest, AGroupedModelShowsASortAtOnce)
{
    addGroup("A", {{0, 0}, {1, 0}, {2, 1}});
    TDRGroupColumnListModel grouped;
    TDRColumnGroupClassifyWidget panel;
    grouped.m_pView = panel.itemsView();
    show(panel, grouped);
    EXPECT_EQ(rows(grouped), "KZ1 KZ2 | KZ3");
    fromMenu(panel.itemsView(), "按编号排序");
    // The sort stays within a subgroup: KZ3 keeps its place behind the separator.
    EXPECT_EQ(rows(grouped), "KZ2 KZ1 | KZ3");
}

TEST_F(ClassifyPanelTest, BeamsKeepTheirOrderAndLockAsChains)
{
    const QList<IHXVElementDrawObj*> beams = objects(TElementType::Beam);
    // beams[0] gets no tile of its own; it can be reached only through its chain with beams[1].
    host::ModelBuilder::chain({beams[0], beams[1]});
    TDRClassifyGroupData* group = addGroup("KL1", {});
    for (const int i : {1, 3, 2}) {
        // Gives the numbers 8, 6 and 7 in tile order, so a sort by number would be noticed.
        SplitNumber{"L", QString::number(9 - i), ""}.writeTo(beams[i]);
        beams[i]->properties()->setInt(u"SortType", 1, Notify);
        TDRGroupClassifyItemData* tile = innerCreateGroupClassifyItemData(beams[i], i);
        // Puts the last tile, beams[2], under a second parent.
        tile->m_nParentGroupIndex = i == 2;
        group->items().push_back(tile);
    }
    // A copy, because the panel works on the group's own list.
    const std::vector<TDRClassifyItemData*> order = group->items();

    TDRMultiLevelGroupListModel grouped;
    TDRMultiLevelGroupListDelegate delegate;
    TDRClassifyWidget panel;
    delegate.setService(service());
    panel.setItemDelegate(&delegate);
    panel.setMenuFunc([](QMenu& menu) { menu.addAction("应用"); });
    show(panel, grouped);
    EXPECT_EQ(group->items(), order);

    clickRows(panel.itemsView(), {0});
    screenshot(&panel, "panel-beams");
    EXPECT_THAT(fromMenu(panel.itemsView(), "锁定"), ElementsAre("锁定", "解锁", "应用"));
    // Only the tile of beams[1] was selected, yet the lock reaches the whole chain.
    EXPECT_TRUE(beams[0]->isLocked() && beams[1]->isLocked());

    bool finished = false;
    QObject::connect(panel.itemsView(), &TDRMultiSelectListView::multiSelectFinish, [&] { finished = true; });
    panel.itemsView()->m_bMultiSelect = true;
    // During a multiple selection the right button means that the user has finished, so no menu
    // opens and the mode ends.
    QTest::mouseClick(panel.itemsView()->viewport(), Qt::RightButton);
    EXPECT_TRUE(finished);
    EXPECT_THAT(fromMenu(panel.itemsView()), IsEmpty());
    EXPECT_FALSE(panel.itemsView()->m_bMultiSelect);
}

} // namespace
