/*
 * Runs the column calculation window inside the whole workbench: a command opens it, a pick on the
 * plan loads columns, and its groups, folders and tiles then decide what is calculated. Results
 * are read from the bars' lengths, from the diagram's accessible description and from the undo
 * history. Many tests depend on the order of pick, selection and undo, because a pick hides the
 * window while undo and redo can still change what it will show. The last tests check the layout
 * on small screens.
 */
#include "ColumnTest.h"
#include "Host/rebar/column/ColumnCalculation.h"
#include "Host/rebar/column/Columns.h"
#include "column/calculate/TDRColumnClassifyCalculateFrm.h"
#include "column/calculate/TDRColumnStructFloorHeightItemDrawer.h"
#include "column/panel/TDRColumnDirButton.h"
#include "column/panel/TDRColumnEditClassifyWidget.h"
#include "column/panel/TDRExpandCollapseFrame.h"
#include "common/Guards.h"
#include "host/RBQBarViewer.h"
#include "host/TDRBarArrangeDiagram.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The helpers look the widgets up on each call, so they also work after the window was closed and
// opened again.
class ColumnCalculateWindowTest : public ColumnTest
{
protected:
    void openWindow() { press("TDR_ColumnClassifyCalculateAc"); }
    // Opening the window starts a pick at once, and this pick ends it. An empty list is a valid
    // pick and shows an empty window.
    void load(const QList<IHXVElementDrawObj*>& columns)
    {
        openWindow();
        pick(columns);
    }

    QListWidget* rows() { return child<QListWidget>(); }
    TDRColumnEditClassifyWidget* panel() { return child<TDRColumnEditClassifyWidget>(); }
    TDRColumnCalcClassficationWidget* folders() { return panel()->calcClassificationWidget(); }
    // The ids of the columns that the diagram stands for. The set is ordered by id, not by row or
    // pick.
    const std::set<qint64>& shownIds()
    {
        return child<TDRColumnBarArrangeDiagramWidget>()->arrangeInfo().edoIds;
    }
    // The diagram is painted, so its content is read from the description it gives to
    // accessibility tools.
    std::string diagram() { return child<QWidget>("Elevation")->accessibleDescription().toStdString(); }
    bool hostPanelsEnabled() { return window().findChild<QWidget*>("DockElementList")->isEnabled(); }

    // Gives each group as its key and its number of columns. Row 0 holds no group, so the first
    // group is row 1, and clickRow(rows(), 2) means the second.
    QStringList groups()
    {
        QStringList texts;
        for (int row = 1; row < rows()->count(); ++row)
            texts << rows()->item(row)->data(FloorHeightRole::Key).toString() + ": "
                         + rows()->item(row)->data(FloorHeightRole::ColumnCount).toString();
        return texts;
    }

    // False when the entry cannot be chosen for the tiles now selected.
    bool chooseForTiles(const QString& text) { return chooseFromMenu(panel()->itemsView(), text); }
    bool chooseForFolder(int index, const QString& text)
    {
        return chooseFromMenu(folders()->findChildren<TDRColumnDirButton*>().at(index), text);
    }
};

TEST_F(ColumnCalculateWindowTest, GroupsThePickCalculatesEveryGroupAndUndoes)
{
    open();
    openWindow();
    // The window stays hidden until the pick is finished, so that the plan can be reached.
    EXPECT_FALSE(toolWindow()->isVisible());
    pickAll();
    ASSERT_TRUE(toolWindow()->isVisible());
    EXPECT_FALSE(hostPanelsEnabled());
    // The last five numbers of a key are the column's base, its net height and beam height, then
    // the same two heights of the column above. 3500 + 700 and 3600 + 600 both make the 4200 of
    // this storey, 2900 + 700 the 3600 of the next. The last group ends in 0 0, as nothing stands
    // above its column.
    EXPECT_THAT(groups(),
                ElementsAre("-1.50 1500 0 3500 700 2900 700: 14", "-1.50 1500 0 3600 600 3000 600: 5",
                            "-1.80 1800 0 3600 600 3000 600: 2", "-1.80 1800 0 3500 700 2900 700: 2",
                            "-1.50 1500 0 3600 600 0 0: 1"));
    // Shows the first group: 4 + 10 are its 14 columns.
    EXPECT_EQ(diagram(), "KZ1 × 4\nKZ2 × 10");
    // Loading only reads; the project changes with the calculation.
    EXPECT_FALSE(service()->project()->isModified());

    click("CalculateButton");
    EXPECT_EQ(history()->undoText(), "撤销 柱纵筋计算 的操作");
    // The first two lengths are 300 more than those of kInner, 3250 against 2950 and 3840 against
    // 3540, the same 300 by which 1800 exceeds 1500 in the keys.
    EXPECT_EQ(lengthsOf(column(kOnDeepRaft)), "4x3250 4x3840 4x3500 4x3430");
    EXPECT_EQ(lengthsOf(column(kStopsEarly)), "4x2950 4x3540 4x3180 4x2410");
    // The column above is read for the heights, but only picked columns get lengths.
    EXPECT_EQ(lengthsOf(column(kInner, 2)), "");
    folders()->selectClassification(0);
    settle();
    screenshot(toolWindow(), "column-calculation");

    clickRow(rows(), 2);
    const std::string calculated = diagram();
    EXPECT_EQ(calculated, "KZ3 × 5; 插筋 4C22 L=2950; 插筋 4C22 L=3540; 纵筋 4C22 L=3500; 纵筋 4C22 L=3430");
    undo();
    // The calculation of all groups is a single step.
    EXPECT_EQ(history()->undoCount(), 0);
    EXPECT_EQ(diagram(), "KZ3 × 5");
    redo();
    EXPECT_EQ(diagram(), calculated);

    saveAndReopen();
    // Reopening the project closes the window, which gives the host its panels back.
    EXPECT_TRUE(hostPanelsEnabled());
    EXPECT_EQ(lengthsOf(column(kInner)), "4x2950 4x3540 4x3500 4x3430");
}

TEST_F(ColumnCalculateWindowTest, AColumnThroughTwoStoreysIsReadWithTheStoreysAboveItsTop)
{
    open();
    using Beams = TDRColumnAutoCalcBeamHeight;
    // What stands at the place above 首层: the beams at the top of 第2层, and the column of 第3层.
    const int beamOfSecond = Beams::GetBeamHeight(column(kInner, 2));
    // These heights are read before the edit, which removes the column of 第2层.
    IHXVElementDrawObj* third = column(kInner, 3);
    const int beamOfThird = Beams::GetBeamHeight(third);
    const double netOfThird = Beams::calcNetHeight(third, beamOfThird);
    // With 0 here, the comparison after the edit would also pass if no beam were found.
    ASSERT_NE(beamOfSecond, 0);

    // The column of 首层 goes on through 第2层, whose own column there is gone.
    {
        // The edit must end before the command below runs, hence the scope.
        const ModelEdit edit(service()->model());
        service()->model()->drawObjManager()->remove(column(kInner, 2));
        // 4200 + 3600, the top of 第2层.
        column(kInner)->record().masterRecord(u"ShapeID").setDouble(u"TopOffset", 7800);
    }
    // Marks the bars again for the changed shape, since columns without marks are not loaded.
    press("TDR_EditColumnAutoMarkAc");
    IHXVElementDrawObj* tall = column(kInner);
    ASSERT_EQ(Beams::calcTopElev(tall), 7800);
    EXPECT_EQ(Beams::GetBeamHeight(tall), beamOfSecond);
    // The search starts at the column's real top and so skips 第2层; the search downwards must find
    // the same pair.
    EXPECT_EQ(TDRColumnCommon::findUpperColumn(tall), QList<IHXVElementDrawObj*>{third});
    EXPECT_EQ(TDRColumnCommon::findDownColumn(third), QList<IHXVElementDrawObj*>{tall});

    load({tall});
    // The net height is 7800 less the beam at the top of 第2层, and the last two numbers come from
    // 第3层.
    EXPECT_THAT(groups(), ElementsAre(QStringLiteral("-1.50 1500 0 %1 %2 %3 %4: 1")
                                          .arg(7800 - beamOfSecond)
                                          .arg(beamOfSecond)
                                          .arg(netOfThird)
                                          .arg(beamOfThird)));
}

TEST_F(ColumnCalculateWindowTest, ColumnsThatCannotBeCalculatedAreNamed)
{
    open();
    IHXVElementDrawObj* stub = column(kStopsEarly);
    load({column(kInner), stub});
    // Cleared only after loading, because a column without marks would not have been loaded at
    // all. One unmarked bar is enough to refuse the column.
    host::clearMarks(*barsOf(column(kInner)).first());
    click("CalculateButton");
    EXPECT_THAT(user.takeSeen().join(' ').toStdString(), HasSubstr("纵筋未完全标记"));
    EXPECT_EQ(lengthsOf(column(kInner)), "");

    const QString lengths = lengthsOf(stub);
    stub->record().masterRecord(u"ShapeID").setDouble(u"TopOffset", 1000);
    EXPECT_FALSE(host::calculateColumn(*GetTDRProjectExtra(service()), stub));
    // A refused calculation must not touch the lengths that are there.
    EXPECT_EQ(lengthsOf(stub), lengths);
}

TEST_F(ColumnCalculateWindowTest, CalculatesTheSelectedTilesButNoLockedOne)
{
    open();
    IHXVElementDrawObj* other = column({12000, 6000});
    load({column(kInner), other, column({19200, 6000})});
    folders()->selectClassification(0);
    // Row 1 is the tile of the second column, the one called other.
    clickRow(panel()->itemsView(), 1);
    chooseForTiles("锁定");
    EXPECT_THAT(child<QLabel>("DiagramState")->text().toStdString(), HasSubstr("不可修改"));
    EXPECT_EQ(panel()->currentGroup()->items()[1]->filePathOfPic(), ":/PluginRes/images/ColumnLock.png");

    // Adds to the selection, so the locked tile stays selected beside kInner.
    panel()->selectEdos({column(kInner)});
    // Cannot be chosen with these two tiles selected; further down, with one, it can.
    EXPECT_FALSE(chooseForTiles("选择局部纵筋（下）"));
    chooseForTiles("计算选中图元");
    EXPECT_EQ(lengthsOf(column(kInner)), "4x2950 4x3540 4x3500 4x3430");
    // Selected but locked; the third column is neither locked nor selected. Both stay without
    // lengths.
    EXPECT_EQ(lengthsOf(other), "");
    EXPECT_EQ(lengthsOf(column({19200, 6000})), "");
    EXPECT_THAT(shownIds(), ElementsAre(column(kInner)->id(), other->id()));

    undo();
    EXPECT_EQ(lengthsOf(column(kInner)), "");
    // The undo shows the tiles again, and must keep them selected in the panel and in the host
    // alike.
    EXPECT_EQ(panel()->selectedItems().size(), 2);
    EXPECT_EQ(service()->state()->selection()->count(), 2);
    redo();

    clickRow(panel()->itemsView(), 0);
    chooseForTiles("选择局部纵筋（下）");
    // Of the four sets of bars only the lower two remain in the diagram.
    EXPECT_EQ(diagram(), "KZ3 × 1; 插筋 4C22 L=2950; 插筋 4C22 L=3540");
}

TEST_F(ColumnCalculateWindowTest, AddsPickedColumnsOfTheSameGroupToAFolder)
{
    open();
    IHXVElementDrawObj* other = column({12000, 6000});
    // The fill colour marks a column while a pick for a folder runs: 255 during the pick, 0
    // otherwise.
    const auto tint = [&] { return other->properties()->intValue(u"FillColor"); };
    // Set before loading, so that folder 0 is 甲 with kInner alone and the other column starts in
    // folder 1.
    column(kInner)->properties()->setString(u"CalcClassification", "甲", Notify);
    load({column(kInner), other, column(kCorner)});

    // A pick that is called off leaves no tint, and the next one loads columns as usual.
    chooseForFolder(0, "添加柱");
    EXPECT_EQ(tint(), 255);
    escape();
    EXPECT_EQ(tint(), 0);
    click("pickColomuBtn");
    pick({column(kInner), other, column(kCorner), column(kStopsEarly)});
    // Four columns make three groups, as kInner and the other one share a key.
    EXPECT_EQ(groups().size(), 3);

    chooseForFolder(0, "添加柱");
    pick({other, column(kCorner)});
    EXPECT_TRUE(toolWindow()->isVisible());
    EXPECT_EQ(tint(), 0);
    EXPECT_EQ(other->properties()->stringValue(u"CalcClassification"), "甲");
    // kCorner belongs to another group, so the folder does not take it although it was picked.
    EXPECT_EQ(column(kCorner)->properties()->stringValue(u"CalcClassification"), "");

    undo();
    EXPECT_EQ(panel()->currentGroup()->topLeft(), "甲");
    EXPECT_THAT(shownIds(), ElementsAre(column(kInner)->id()));
    // The other column is back in the folder it came from.
    EXPECT_EQ(folders()->classificationAt(1)->items().size(), 1);

    // Undo and redo leave a running pick alone, with its mode and its tint.
    click("pickColomuBtn");
    redo();
    EXPECT_TRUE(plan()->picker().isPicking());
    escape();
    chooseForFolder(0, "添加柱");
    // Takes the other column out of 甲 again, so that the pick below has something to add.
    undo();
    EXPECT_TRUE(plan()->picker().isPicking());
    EXPECT_FALSE(toolWindow()->isVisible());
    EXPECT_EQ(tint(), 255);
    pick({other});
    EXPECT_EQ(other->properties()->stringValue(u"CalcClassification"), "甲");
    EXPECT_EQ(tint(), 0);

    // What the user has picked so far stays the pick's, whatever the window shows again after an undo.
    folders()->selectClassification(0);
    panel()->itemsView()->selectAll();
    ASSERT_TRUE(chooseForTiles("锁定"));
    click("pickColomuBtn");
    // Stands for a column the user has clicked before finishing the pick.
    service()->state()->selection()->add(column(kStopsEarly));
    // Undoes the lock. Showing the tiles again must not replace the host's selection, which now
    // belongs to the pick.
    undo();
    EXPECT_TRUE(plan()->picker().isPicking());
    EXPECT_THAT(service()->state()->selection()->objects(), ElementsAre(column(kStopsEarly)));
    // Finishes the pick with what is selected already, so kStopsEarly alone is loaded.
    pick({});
    EXPECT_THAT(groups(), ElementsAre("-1.50 1500 0 3600 600 0 0: 1"));

    chooseForFolder(0, "添加柱");
    // The window is closed in the middle of a pick for a folder, and must still take the tint
    // away.
    HXVModellessMgr::getInstance()->onBeforeClose();
    EXPECT_EQ(tint(), 0);
    pickAll(); // outlasts the window
}

TEST_F(ColumnCalculateWindowTest, RemovedColumnsAreNotCalculatedAndTheirEmptyGroupGoes)
{
    open();
    load({column(kInner), column({12000, 6000}), column(kCorner)});
    folders()->selectClassification(0);
    panel()->itemsView()->selectAll();
    chooseForTiles("剔除");
    // An emptied group stays listed with the count 0 until its folder is deleted.
    EXPECT_EQ(groups().first(), "-1.50 1500 0 3600 600 3000 600: 0");

    chooseForFolder(0, "删除分类");
    EXPECT_THAT(groups(), ElementsAre("-1.50 1500 0 3500 700 2900 700: 1"));
    EXPECT_TRUE(shownIds().empty());
    // No tile is left to calculate, so no undo step may appear.
    chooseForTiles("计算选中图元");
    EXPECT_EQ(history()->undoCount(), 0);

    clickRow(rows(), 0);
    click("CalculateButton");
    // The button calculates the groups still listed. kInner was taken out of the window, though
    // not out of the project.
    EXPECT_EQ(lengthsOf(column(kInner)), "");
    EXPECT_NE(lengthsOf(column(kCorner)), "");
    undo();
    // Undo takes back the lengths but does not bring removed columns back into the window.
    EXPECT_TRUE(shownIds().empty());
}

TEST_F(ColumnCalculateWindowTest, GroupsThatPrintAlikeAreBothCalculated)
{
    open();
    service()->state()->setCurrentFloor(storey(3));
    const QList<IHXVElementDrawObj*> columns{column(kInner, 3), column({12000, 6000}, 3),
                                             column({19200, 6000}, 3)};
    // The last two differ by 0.0005 and count as equal. The first is at least 0.0035 away and gets
    // a group of its own, though all three print as 3600.
    const double tops[] = {3600.004, 3600, 3600.0005};
    for (int i = 0; i < columns.size(); ++i)
        columns[i]->record().masterRecord(u"ShapeID").setDouble(u"TopOffset", tops[i]);
    press("TDR_EditColumnAutoMarkAc");

    load(columns);
    // The second group of the same text gets #2. The keys begin with two dashes here and have
    // 7800, that is 4200 + 3600, as the base.
    EXPECT_THAT(groups(), ElementsAre("- - 7800 3000 600 0 0: 2", "- - 7800 3000 600 0 0 #2: 1"));
    click("CalculateButton");
    for (const IHXVElementDrawObj* edo : columns)
        EXPECT_NE(lengthsOf(edo), "");
}

TEST_F(ColumnCalculateWindowTest, LeavesUnmarkedColumnsOutAndClosesAfterAFailedCheck)
{
    open();
    // Clears the column above kInner. That alone keeps kInner out, so the one group left is that
    // of kStopsEarly.
    TDRColumnStraightBarAutoMarkOperation::clearMark({column(kInner, 2)});
    load({column(kInner), column(kStopsEarly)});
    EXPECT_THAT(groups(), ElementsAre("-1.50 1500 0 3600 600 0 0: 1"));

    // More than the 4200 of the storey, so the check on loading must fail.
    column(kCorner)->properties()->setString(u"ColumnBeamHeight", "9000", Notify);
    click("pickColomuBtn");
    pick({column(kCorner)});
    EXPECT_EQ(user.takeSeen().size(), 1);
    // After its one message the window is gone, not just hidden, and the host's panels work again.
    EXPECT_FALSE(window().findChild<TDRColumnClassifyCalculateFrm*>());
    EXPECT_TRUE(hostPanelsEnabled());
}

TEST_F(ColumnCalculateWindowTest, IgnoresEscapeAndRemembersItsCollapsedPanels)
{
    open();
    load({});
    // Neither key may close the window, as they would close an ordinary dialog.
    QTest::keyClick(rows(), Qt::Key_Escape);
    QTest::keyClick(toolWindow(), Qt::Key_Return);
    ASSERT_TRUE(toolWindow() && toolWindow()->isVisible());

    child<TDRExpandCollapseFrame>("DirWidget")->setCollapsed(true);
    // Runs the command again; the collapsed panel must stay collapsed.
    load({column(kInner)});
    screenshot(toolWindow(), "column-collapsed");
    EXPECT_TRUE(child<TDRExpandCollapseFrame>("DirWidget")->isCollapsed());
    EXPECT_FALSE(child<TDRExpandCollapseFrame>("structHeightWidget")->isCollapsed());
    // Put back because the state is remembered beyond this window.
    child<TDRExpandCollapseFrame>("DirWidget")->setCollapsed(false);
}

TEST_F(ColumnCalculateWindowTest, TheBarsDockFollowsTheSelectionAndTheUndo)
{
    open();
    load({column(kStopsEarly)});
    click("CalculateButton");
    toolWindow()->close();
    press("TDR_BarsFrameAc");
    auto* dock = window().findChild<TDRBarsFrame*>();
    ASSERT_TRUE(dock && dock->isVisible());

    clickAt(kStopsEarly);
    screenshot(&window(), "column-bars-dock");
    const auto* list = dock->findChild<QTreeWidget*>();
    ASSERT_EQ(list->topLevelItemCount(), 6);
    EXPECT_EQ(list->topLevelItem(0)->text(4), "2950");
    // The sum is 2946, which the list shows rounded to 2950.
    EXPECT_EQ(list->topLevelItem(0)->text(5), "1460+1200+330-44");
    undo();
    // Without lengths the first row is no longer a longitudinal bar but the outer stirrup.
    EXPECT_EQ(list->topLevelItem(0)->text(1), "外箍");

    press("TDR_BarsFrameAc");
    EXPECT_FALSE(dock->isVisible());
}

TEST_F(ColumnCalculateWindowTest, OnASmallScreenTheDiagramGivesWayAndScrollsToEveryGroup)
{
    const struct
    {
        QRect screen;
        bool givesWay;
    } cases[] = {
        {{0, 0, 1920, 1080}, false}, // the sizes that the window asks for
        {{0, 0, 1366, 768}, true},   // a laptop
        {{0, 0, 1280, 720}, true},   // 1920 × 1080 at 150 %
        {{0, 0, 960, 540}, true},    // at 200 %
    };
    open();
    openWindow();
    pickAll();
    click("CalculateButton");
    auto* frame = toolWindow<TDRToolWindow>();
    const QWidget* elevation = child<QWidget>("Elevation");
    const auto* area = qobject_cast<const QScrollArea*>(elevation->parentWidget()->parentWidget());
    for (const auto& [screen, givesWay] : cases) {
        frame->fitToScreen({1654, 788}, {1300, 500}, screen);
        settle();
        // 820 is the diagram's usual minimum width; a smaller one means that it gave way.
        EXPECT_EQ(child<QWidget>("widget")->minimumWidth() < 820, givesWay) << screen.width();
        // The whole scroll area, in the window's coordinates, must lie inside the window.
        EXPECT_TRUE(frame->rect().contains(QRect(area->mapTo(frame, QPoint()), area->size())))
            << screen.width();
        EXPECT_LE(area->viewport()->width(), elevation->width());
        // The range is exactly the hidden part, so the right end of the drawing can be reached
        // with no blank behind it.
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), elevation->width() - area->viewport()->width());
    }
    // Holds for the last and smallest screen; without it, the check in the loop could pass with
    // nothing to scroll.
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);

    // Where even the floor heights must give way, they scroll to their last column rather than cut it.
    rows()->setFixedWidth(200);
    settle();
    // The right end of the last heading, 梁高, measured in the list's own font.
    const int lastColumn = 2 + 268 + rows()->fontMetrics().horizontalAdvance("梁高");
    EXPECT_GE(rows()->viewport()->width() + rows()->horizontalScrollBar()->maximum(), lastColumn);
}

TEST_F(ColumnCalculateWindowTest, APanelOpenedOnASmallScreenGivesWayToo)
{
    open();
    openWindow();
    pickAll();
    click("CalculateButton");
    const auto panel = [this](const char* name) { return child<TDRExpandCollapseFrame>(name); };
    // As the window opens when it was last closed with both panels collapsed.
    panel("structHeightWidget")->setCollapsed(true);
    panel("DirWidget")->setCollapsed(true);
    settle();
    auto* frame = toolWindow<TDRToolWindow>();
    // Fitted while both panels are collapsed, so the room they need later is not yet counted.
    frame->fitToScreen({1654, 788}, {1300, 500}, {0, 0, 1366, 768});
    settle();

    panel("structHeightWidget")->setCollapsed(false);
    panel("DirWidget")->setCollapsed(false);
    for (int round = 0; round < 2; ++round) // each layout tells the one around it
        settle();
    const QWidget* diagram = child<QWidget>("widget");
    // Opening the panels must make the diagram narrower rather than push it out of the window.
    EXPECT_TRUE(frame->rect().contains(QRect(diagram->mapTo(frame, QPoint()), diagram->size())));
    EXPECT_LT(diagram->minimumWidth(), 820);
}

} // namespace
