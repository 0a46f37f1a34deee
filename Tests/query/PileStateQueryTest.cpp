/*
 * Runs the query that compares the piles of the columns above with those below, bar by bar, and
 * checks its cards and menu. The current storey is 1, while the columns switched, picked and shown
 * are those of storey 2. Counts read as agreeing/disagreeing bars; the tiles keep them up to date,
 * but a column changes its card only on refresh.
 */
#include "ColumnQueryTest.h"

namespace test {
namespace {

using testing::ElementsAre;

class PileStateQueryTest : public ColumnQueryTest
{
protected:
    QString textsOf(const IHXVElementDrawObj* edo)
    {
        const TDRClassifyItemData tile = tileOf(edo);
        return tile.bottomLeftOfPic() + tile.topRightOfPic() + tile.bottomRight();
    }

    // Flips the first bars only: of 8 bars, switching 1 gives 7/1, 5 gives 3/5 and 8 gives 0/8.
    static void switchPiles(const IHXVElementDrawObj* edo, int count)
    {
        for (const ITDRColumnStraightBar* bar : barsOf(edo).mid(0, count))
            bar->setHighPile(!bar->isHighPile());
    }
};

TEST_F(PileStateQueryTest, GroupsTheColumnsAboveByTheirAgreeingBars)
{
    switchPiles(column(kInner, 2), 1);
    switchPiles(column(kOtherInner, 2), 5);
    switchPiles(column(kOnDeepRaft, 2), 8);
    press("TDR_EditPileClassifyQuery");
    dragBox({QPointF(-1000, -1000), QPointF(16000, 10000)});
    screenshot(&window(), "pile-pick");
    pickAll();
    // A card adds up the bars of its columns, so 4 columns of 2/2 read 8/8.
    EXPECT_THAT(cards(), ElementsAre("一致>不一致 1 7/1", "一致=不一致 4 8/8", "一致<不一致 1 3/5",
                                     "全一致 16 128/0", "全不一致 1 0/8", "无连通 1 0/0"));
    openCard(1);
    screenshot(toolWindow(), "pile-query");

    // The second counts stand in one column, clear of the first.
    std::set<qreal> columns;
    for (int row = 0; row < cardList()->model()->rowCount(); ++row) {
        const QModelIndex card = cardList()->model()->index(row, 0);
        PaintRecorder recorder(cardList()->viewport()->size(), 1);
        QStyleOptionViewItem option;
        option.initFrom(cardList()->viewport());
        option.rect = cardList()->visualRect(card);
        cardList()->itemDelegate(card)->paint(&recorder.painter(), option, card);
        const auto* group = card.data().value<TDRClassifyGroupData*>();
        std::optional<qreal> own;
        for (const auto& [at, text] : recorder.texts) {
            // Taken relative to the card's left edge, so that cards can be compared. The set
            // compares exactly, and any shift would add a second entry.
            if (text == group->bottomRight())
                own = at.x() - option.rect.x();
        }
        ASSERT_TRUE(own) << row;
        columns.insert(*own);
        const int firstEnds = QFontMetrics(recorder.painter().font()).horizontalAdvance(group->bottomLeft());
        EXPECT_GT(*own, firstEnds) << row;
    }
    EXPECT_EQ(columns.size(), 1u);
}

TEST_F(PileStateQueryTest, SwitchesAndCopiesPilesAndRegroupsOnlyOnRefresh)
{
    IHXVElementDrawObj* edo = column(kInner, 2);
    IHXVElementDrawObj* locked = column(kOtherInner, 2);
    press("TDR_EditPileClassifyQuery");
    pick({edo, locked, column(kStartsLate, 2)});
    openCard(3);
    clickTiles({locked});
    fromMenu("锁定");
    EXPECT_EQ(pictureOf(locked), "ColumnLock");

    tileList()->selectAll();
    fromMenu("上层柱高低桩切换(整体)");
    EXPECT_EQ(textsOf(edo), "高0/8");
    EXPECT_EQ(textsOf(locked), "低8/0");
    // Both columns are still on this card, one now with 0/8 and the locked one with 8/0.
    EXPECT_EQ(cards()[3], "全一致 2 8/8");
    click("m_pRefresh");
    EXPECT_THAT(cards().mid(3), ElementsAre("全一致 1 8/0", "全不一致 1 0/8", "无连通 1 0/0"));

    openCard(4);
    clickTiles({edo});
    fromMenu("上层高低桩随本层(连通)");
    EXPECT_EQ(textsOf(edo), "低随8/0");
    undo();
    EXPECT_EQ(textsOf(edo), "高0/8");
    EXPECT_EQ(history()->undoText(), "撤消 <高低桩分类> [上层柱高低桩切换] 的操作");

    remove(column(kInner));
    // With the column below gone no bar is left to compare, and the tile shows it without a
    // refresh.
    EXPECT_EQ(textsOf(edo), "高0/0");

    openCard(5);
    tileList()->selectAll();
    fromMenu("上层高低桩随本层(连通)");
    // Nothing lies below this column that it could follow, so the entry leaves it as it was.
    EXPECT_EQ(textsOf(column(kStartsLate, 2)), "低0/0");
}

} // namespace
} // namespace test
