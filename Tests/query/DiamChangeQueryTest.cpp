/*
 * Runs the query that groups picked bars by the diameters below, on and above the current storey,
 * and checks what its menu does to them. The tests pick by position in the plan, since this query
 * takes bars and not just columns, and then work the tiles. Results are read from the tiles, from
 * the stored joints and marks, from a fresh calculation and from the bar selection, which belongs
 * to a manager shared through instance().
 */
#include "ColumnQueryTest.h"
#include "Host/rebar/column/ColumnCalculation.h"

namespace test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;

class DiamChangeQueryTest : public ColumnQueryTest
{
protected:
    /// Has bars of 25 on the top storey, and of 20 below.
    static constexpr QPointF kGetsThicker{12000, 0};

    // In this view a click takes all bars of a column, so three clicks can give "3 24". The empty
    // pick ends the picking without adding a column.
    void query(const QList<QPointF>& places)
    {
        press("TDR_DiamChangeTypeQueryAc");
        for (const QPointF place : places)
            clickAt(place);
        pick({});
    }

    static size_t selectedBars() { return TDRColumnStraightBarManager::instance()->selSet()->bars().size(); }

    // Gives the stored types, where -1 means that the bar has none of its own and follows the
    // setting.
    static QList<int> jointsOf(const IHXVElementDrawObj* edo)
    {
        QList<int> joints;
        for (const ITDRColumnStraightBar* bar : barsOf(edo))
            joints << bar->jointType();
        return joints;
    }

    // Calculates anew on each call, so a changed diameter shows at once. Only the first bar is
    // read, and the result must hold at least one.
    double calculatedDiameter(IHXVElementDrawObj* edo)
    {
        ITDRProject* project = GetTDRProjectExtra(service());
        expectSuccess(host::calculateColumn(*project, edo));
        return project->barCommandModel()->bars(edo->id()).at(0).diameter;
    }

    int yellowPixels()
    {
        // RGB32 has four bytes to a pixel and so no padding between rows, which lets the whole
        // image be counted as one run. Its pixels are opaque, like the colour they are compared
        // with; blended edges do not count.
        const QImage image = tileList()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        return int(std::count(pixels, pixels + image.width() * image.height(), QColor(Qt::yellow).rgb()));
    }
};

TEST_F(DiamChangeQueryTest, PicksBarsAndGroupsThemByTheirDiameters)
{
    press("TDR_DiamChangeTypeQueryAc");
    escape();
    EXPECT_TRUE(toolWindow()->isVisible());
    // With nothing picked the menu ends in a separator, which reads as an empty text.
    EXPECT_EQ(fromMenu().last(), "");

    click("m_pPickUp");
    pickAll();
    // The numbers are columns and then bars: 7 columns of 8 bars make 56. A column whose bars
    // differ counts on more than one card, as the corner column does with 4 bars on one and 8 on
    // another.
    EXPECT_THAT(cards(), ElementsAre("插→22→20 7 56", "插→22→22 4 16", "插→20→20 12 96", "插→22→封 5 40"));
    EXPECT_THAT(fromMenu(), testing::AllOf(Contains("本层封顶上层插筋"), Not(Contains("取上层直径"))));
    openCard(3);
    EXPECT_THAT(fromMenu().mid(6),
                ElementsAre("", "电渣压力焊连接", "绑扎连接", "直螺纹连接", "直螺纹正反丝", "直螺纹反正丝"));

    // Zoomed in, a click takes one bar and a box those inside it.
    click("m_pPickUp");
    plan()->viewer()->ZoomToBox({{5000, 5000, 0}, {7000, 7000, 0}});
    clickAt(kInner + QPointF(210, 210));
    // The box ends 100 below the centre and so misses the clicked bar at +210. It adds three bars
    // to that one, hence 4 in a single column.
    dragBox({kInner - QPointF(400, 400), kInner + QPointF(400, -100)});
    screenshot(&window(), "diam-pick");
    pick({});
    EXPECT_THAT(cards(), ElementsAre("插→22→20 1 4"));

    EXPECT_EQ(selectedBars(), 0);
    clickTiles({column(kInner)});
    // The selection follows the chosen tile; opening a card or closing the window must empty it.
    EXPECT_EQ(selectedBars(), 4);
    openCard(0);
    EXPECT_EQ(selectedBars(), 0);
    clickTiles({column(kInner)});
    toolWindow()->close();
    EXPECT_EQ(selectedBars(), 0);
}

TEST_F(DiamChangeQueryTest, TheChosenDiameterIsShownCalculatedAndUndone)
{
    goTo(2);
    IHXVElementDrawObj* edo = column(kGetsThicker, 2);
    query({kGetsThicker, kInner, kCorner});
    EXPECT_EQ(cards().value(0), "20→20→25 1 8");
    // The larger diameter from above counts until one is chosen.
    EXPECT_EQ(calculatedDiameter(edo), 25);
    screenshot(toolWindow(), "diam-query");

    clickTiles({edo});
    fromMenu("取本层直径");
    EXPECT_EQ(tileOf(edo).topLeftOfPic(), "20");
    EXPECT_EQ(calculatedDiameter(edo), 20);
    fromMenu("取上层直径");
    EXPECT_EQ(tileOf(edo).topLeftOfPic(), "25");
    // Each choice is a step of its own, so this returns to the 20 chosen before and not to the
    // start.
    undo();
    EXPECT_EQ(tileOf(edo).topLeftOfPic(), "20");
    EXPECT_EQ(history()->undoText(), "撤消 <变径分类> [取本层直径] 的操作");
}

TEST_F(DiamChangeQueryTest, CappingDowelsTheBarsAboveAndSparesLockedColumns)
{
    // One lock is on the column itself and one on the column above. Capping changes both storeys,
    // so either lock spares the pair.
    column(kOtherInner)->setLocked(true);
    column(kOnDeepRaft, 2)->setLocked(true);
    query({kInner, kOtherInner, kOnDeepRaft});
    tileList()->selectAll();
    fromMenu("本层封顶上层插筋");
    EXPECT_EQ(marksOf(column(kInner)), "bbbbbbbb dddddddd");
    EXPECT_EQ(marksOf(column(kInner, 2)), "cccccccc dddddddd");
    EXPECT_EQ(marksOf(column(kOtherInner)), "cccccccc dddddddd");
    EXPECT_EQ(marksOf(column(kOnDeepRaft)), "cccccccc dddddddd");
    EXPECT_EQ(pictureOf(column(kInner)), "DiamColumnTopBend");

    // The bars are no longer connected, so a second run finds nothing above them.
    fromMenu("本层封顶上层插筋");
    click("m_pRefresh");
    EXPECT_THAT(cards(), ElementsAre("插→22→20 2 16", "插→22→封 1 8"));
    // Undoes until nothing is left, so the test need not know whether the second run added a step.
    // The cards then regroup without a refresh.
    while (history()->undoCount() > 0)
        undo();
    EXPECT_THAT(cards(), ElementsAre("插→22→20 3 24"));
    EXPECT_EQ(pictureOf(column(kInner)), "DiamColumnThinner");
}

TEST_F(DiamChangeQueryTest, OnlyAJointThatDiffersFromTheSettingIsStoredAndYellow)
{
    // Its foot joins 20 to 25. Up to 22 the setting is electroslag, above that threaded.
    goTo(2);
    IHXVElementDrawObj* edo = column(kGetsThicker, 2);
    query({kGetsThicker});
    clickTiles({edo});
    const struct
    {
        const char* setting;
        const char* entry;
        int stored;
        const char* shown;
    } cases[] = {
        {"20165=2", "直螺纹连接", -1, "直"}, {"20165=2", "电渣压力焊连接", 3, "电"},
        {"", "电渣压力焊连接", -1, "电"},    {"20165=0", "直螺纹连接", 5, "直"},
        {"", "直螺纹正反丝", 10, "正反"},
    };
    // The rows share one column and build on each other. The setting is written first because the
    // choice is compared with it: the plain threaded joint is not stored in the first row, but is
    // stored as 5 in the fourth. In the third row the choice matches the setting, and the 3 left
    // by the second is cleared.
    for (const auto& [setting, entry, stored, shown] : cases) {
        SCOPED_TRACE(std::string(setting) + entry);
        edo->properties()->setString(u"CalcParamSetting", setting, Notify);
        fromMenu(entry);
        EXPECT_THAT(jointsOf(edo), Each(stored));
        EXPECT_EQ(yellowPixels() > 0, stored != -1);
        EXPECT_EQ(tileOf(edo).bottomLeftOfPic(), shown);
    }
    screenshot(toolWindow(), "diam-joint");

    // The window does not hear of a bar that goes by itself, and then passes over its tile.
    barsOf(edo).first()->remove();
    fromMenu("绑扎连接");
    // Still the type from the last row, so the entry wrote nothing.
    EXPECT_THAT(jointsOf(edo), Each(10));
    EXPECT_EQ(yellowPixels(), 0);
}

TEST_F(DiamChangeQueryTest, TilesFollowNamesDeletionsAndRemoval)
{
    query({kInner, kOtherInner, kCorner});
    // Set on the element, which both inner columns share, so both tiles change.
    column(kInner)->element()->properties()->setString(u"Description", "KZ9", Notify);
    EXPECT_EQ(tileNames(), "KZ9 KZ9");
    remove(column(kOtherInner));
    EXPECT_THAT(cards(), ElementsAre("插→22→20 1 8", "插→22→22 1 4", "插→22→封 1 8"));

    openCard(2);
    clickTiles({column(kCorner)});
    fromMenu("剔除");
    // The third card went with its last tile, and the one before it becomes current.
    EXPECT_EQ(cardList()->currentIndex().row(), 1);
    // Taking a tile out is no undo step, so this brings back the deleted column while the corner
    // one stays off its card.
    undo();
    EXPECT_THAT(cards(), ElementsAre("插→22→20 2 16", "插→22→22 1 4"));
}

} // namespace
} // namespace test
