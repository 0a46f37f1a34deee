/*
 * Drives two beam check windows, one comparing beams by annotation and one by calculated result,
 * through their buttons, lists and menus, and reads back cards, tiles, messages and the model.
 * Beams of one name share a card, which is red while they fall into differing classes and carry no
 * check mark, and its tiles show those classes. A test presses a command to open a window, acts on
 * tiles or on a pick in the plan, then compares the lists as text. Edits go through the command
 * log, so undo is part of most scenarios; after brushing or applying, the tests refresh before
 * reading the new classes.
 */
#include "ColumnQueryTest.h"
#include "host/TDRBusinessOper.h"
#include "query/beams/BeamGrouping.h"

#include <QLabel>

namespace test {
namespace {

using testing::ElementsAre;

constexpr char kByAnnotation[] = "TDR_BeamSameNameYWBZCheckAc";
constexpr char kByResult[] = "TDR_BeamSameNameCalcResultCheckAc";
constexpr char kApply[] = "应用到其他同名梁";
constexpr char kReverse[] = "切换梁方向";
constexpr int kTopStorey = 3;

/// On the showcase. On each storey the third "KL4" differs from the first two in its hoops, and the fourth in
/// its bottom bars. On the top one, the fourth also has a support elsewhere.
class BeamCheckTest : public ColumnQueryTest
{
protected:
    // The commands check beams of the current element type, so it has to be set before a test
    // presses one.
    BeamCheckTest() { service()->state()->setCurrentElementType(TElementType::Beam); }

    // Gives one object per beam, the first of its chain, for the objects of the current context.
    // The result is a snapshot: call it again after a removal or a reversal.
    TDRBeams beams(const QString& name)
    {
        TDRBeams named;
        for (IHXVElementDrawObj* beam : firstOwnersOf(objects(TElementType::Beam))) {
            if (beam->element()->name() == name)
                named.push_back(beam);
        }
        return named;
    }

    ITDRProject* project() { return GetTDRProjectExtra(service()); }
    QListView* tiles() { return toolWindow()->findChild<QListView*>("m_pItemsView"); }
    // Separators between classes are rows too. In "KL4 KL4 | KL4 | KL4" the beams sit at rows 0,
    // 1, 3 and 5, and these are the numbers that tile() and select() take.
    QString tileRows() { return Lists::rows(*tiles()->model()); }
    TDRClassifyItemData tile(int row) { return *tileAt(tiles()->model()->index(row, 0)); }
    void select(const std::vector<int>& rows) { Lists::clickRows(tiles(), rows); }
    void chooseFromMenu(const QString& entry) { Lists::fromMenu(tiles(), entry); }
    QString labelText(const char* name) { return toolWindow()->findChild<QLabel*>(name)->text(); }
    // Reads the drawing through its accessible text, so a test can look for a bar label without
    // comparing pixels.
    QString diagram() { return toolWindow()->findChild<QWidget*>("Elevation")->accessibleDescription(); }

    /// The names on the cards, with "!" for red, the check mark, and "|" for the rule.
    QString verdicts()
    {
        // The rule belongs to the group above it and takes no row of its own, so card rows count
        // names only: in "KL4! | KL1", KL1 is row 1.
        QStringList texts;
        for (int row = 0; row < cardList()->model()->rowCount(); ++row) {
            const auto* group = cardList()->model()->index(row, 0).data().value<TDRClassifyGroupData*>();
            texts << group->topLeft() + (group->topLeftColor() == Qt::red ? "!" : "") + group->bottomRight();
            if (group->isSeperator())
                texts << "|";
        }
        return texts.join(' ');
    }

    // The order matters: the first selection after the button is the source, the second the
    // targets, and a right click on a target follows before the result is read. The source may be
    // among the targets.
    void brush(int source, const std::vector<int>& targets)
    {
        click("brushBtn");
        select({source});
        select(targets);
        const QPoint place =
            tiles()->viewport()->mapTo(toolWindow(), Lists::centerOf(tiles(), targets.front()));
        // Sent to the window handle rather than to the viewport, so Qt itself finds the widget
        // under the point, as with a real click. That is why the point is mapped to window
        // coordinates.
        QTest::mouseClick(toolWindow()->windowHandle(), Qt::RightButton, {}, place);
        settle();
    }
};

/// What holds for both windows.
class EitherBeamCheckTest : public BeamCheckTest, public testing::WithParamInterface<const char*>
{};

// The command name doubles as the test name suffix, which gtest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Both, EitherBeamCheckTest, testing::Values(kByAnnotation, kByResult),
                         [](const auto& check) { return std::string(check.param); });

TEST_P(EitherBeamCheckTest, BrushingTurnsARedGroupGreenAndIsOneUndoStep)
{
    QWidget* elementList = window().findChild<QWidget*>("DockElementList");
    press(GetParam());
    EXPECT_FALSE(elementList->isEnabled());
    EXPECT_EQ(verdicts(), "KL4! | KL1 KL2 KL3 L1");
    EXPECT_EQ(cards().first(), "KL4 4");

    // The class of two beams comes first in the one window, and last in the other.
    brush(0, GetParam() == QString(kByResult) ? std::vector{0, 1, 3, 5} : std::vector{0, 2, 4, 5});
    const auto stateOf = [&](int row) { return QFileInfo(tile(row).filePathOfPicState()).baseName(); };
    // Four rows are brushed but three beams are counted, since row 0 is the source itself. For the
    // same reason its tile gets no state picture below.
    ASSERT_THAT(user.takeSeen(), ElementsAre("格式刷成功3条梁"));
    EXPECT_EQ(stateOf(0), "");
    EXPECT_EQ(stateOf(5), "success");
    EXPECT_EQ(labelText("hintLabel"), "");
    EXPECT_EQ(service()->commandLog()->undoCount(), 1);

    click("refreshBtn");
    EXPECT_EQ(verdicts(), "KL1 KL2 KL3 KL4 L1");
    // The card moves from row 0 to row 3 once it is no longer red, and the current index has to
    // follow it.
    EXPECT_EQ(cardList()->currentIndex().row(), 3);
    EXPECT_EQ(tileRows(), "KL4 KL4 KL4 KL4");
    EXPECT_TRUE(tiles()->updatesEnabled());

    undo();
    click("refreshBtn");
    EXPECT_EQ(verdicts(), "KL4! | KL1 KL2 KL3 L1");
    toolWindow()->close();
    EXPECT_TRUE(elementList->isEnabled());
}

// The check mark alone takes the red away: the tiles keep their classes. Unlike brushing, forcing,
// cancelling and undoing these show on the cards without a refresh.
TEST_P(EitherBeamCheckTest, ForcingAndCancellingTheCheckRegroup)
{
    press(GetParam());
    const QString classes = tileRows();
    click("forceCheckBtn");
    EXPECT_EQ(verdicts(), "KL1 KL2 KL3 KL4审 L1");
    EXPECT_EQ(tileRows(), classes);
    click("cancelCheckBtn");
    EXPECT_EQ(verdicts(), "KL4! | KL1 KL2 KL3 L1");
    undo();
    EXPECT_EQ(verdicts(), "KL1 KL2 KL3 KL4审 L1");

    // Each window has a mark of its own.
    press(GetParam() == QString(kByResult) ? kByAnnotation : kByResult);
    EXPECT_EQ(verdicts(), "KL4! | KL1 KL2 KL3 L1");
}

TEST_P(EitherBeamCheckTest, APickTakesTheNamesakesOnItsFloor)
{
    // With this setting off, the command starts a pick in the plan and the window opens only when
    // the pick ends.
    project()->getGeneralCalcSettingManager()->setIsSelectAllCurrentLayerBeams(false, false);
    press(GetParam());
    EXPECT_FALSE(toolWindow());
    // Picks the last object of one chain, while beams() yields first objects. Any one object has
    // to lead to its beam, and that beam to all four of its name.
    pick({beams("KL4").back()->lastOwner()});
    ASSERT_TRUE(toolWindow());
    EXPECT_THAT(cards(), ElementsAre("KL4 4"));

    click("pickUpBtn");
    EXPECT_FALSE(toolWindow()->isVisible());
    // An escaped pick brings the window back with its old cards, whereas the completed pick below
    // replaces them instead of adding to them.
    escape();
    settle();
    EXPECT_TRUE(toolWindow()->isVisible());
    EXPECT_THAT(cards(), ElementsAre("KL4 4"));

    click("pickUpBtn");
    pick({beams("L1").front()});
    settle();
    EXPECT_THAT(cards(), ElementsAre("L1 2"));

    remove(beams("L1").front());
    click("refreshBtn");
    EXPECT_THAT(cards(), ElementsAre("L1 1"));
}

TEST_P(EitherBeamCheckTest, AnUndoDuringAPickLeavesThePickWhatWasPicked)
{
    // As the user's clicks in the plan do.
    const auto add = [&](IHXVElementDrawObj* beam) { service()->state()->selection()->add(beam); };
    const auto selected = [&] { return service()->state()->selection()->objects(); };
    press(GetParam());
    click("forceCheckBtn");
    click("pickUpBtn");
    add(beams("KL1").front());
    add(beams("L1").front());
    const auto picked = selected();
    // Takes back the forced check, an edit made before the pick began, so nothing picked is
    // touched by it.
    undo();
    EXPECT_TRUE(plan()->picker().isPicking());
    EXPECT_FALSE(toolWindow()->isVisible());
    EXPECT_EQ(selected(), picked);
    // Ends the pick with nothing further, so the cards come only from what add() put into the
    // selection.
    pick({});
    EXPECT_TRUE(toolWindow()->isVisible());
    EXPECT_THAT(cards(), ElementsAre("KL1 2", "L1 2"));

    // What the undo or redo takes out of the model leaves the pick too. The host drops a deleted object from
    // the selection as it goes, so this half holds the whole of the pick to what the user sees.
    IHXVElementDrawObj* removed = beams("L1").back();
    {
        // The inner block makes the mark and the removal one entry and closes it before undo()
        // runs. The mark is the one the window under test uses, so the entry also holds a change
        // that concerns its cards.
        const UndoEntry entry({"undo", "redo"});
        const QString mark = GetParam() == QString(kByResult) ? "BeamCalcResultChecked" : "Checked";
        beams("KL2").front()->properties()->setBool(mark, true, Notify);
        service()->model()->drawObjManager()->remove(removed);
    }
    undo();
    click("pickUpBtn");
    add(beams("KL3").front());
    // Reuses the pointer from before the removal, so it relies on undo bringing back the same
    // object. The redo then deletes it again in the middle of the pick.
    add(removed);
    redo();
    EXPECT_TRUE(plan()->picker().isPicking());
    EXPECT_THAT(selected(), ElementsAre(beams("KL3").front()));
    pick({});
    EXPECT_THAT(cards(), ElementsAre("KL3 2"));
}

TEST_P(EitherBeamCheckTest, FoundationBeamsAreCheckedInTheirContext)
{
    // Floor and type are both set before the command, replacing the type chosen by the fixture.
    service()->state()->setCurrentFloor(service()->model()->floors().first());
    service()->state()->setCurrentElementType(TElementType::FoundationBeam);
    press(GetParam());
    EXPECT_EQ(verdicts(), "JZL1 JZL2 JZL3 JZL4 JCL1 CTL1");
}

TEST_P(EitherBeamCheckTest, AReversedChainIsFollowedToItsNewFirstObject)
{
    press(GetParam());
    chooseFromMenu(kReverse);
    EXPECT_THAT(user.takeSeen(), ElementsAre("请至少选择一个梁！"));

    select({0});
    IHXVElementDrawObj* first = service()->model()->drawObjManager()->findById(tile(0).edoId());
    IHXVElementDrawObj* last = first->lastOwner();
    chooseFromMenu(kReverse);
    // Reversing swaps the ends of the chain: the former last object becomes the first owner, and
    // the tile must carry its id. A stale id would send later actions to the wrong end.
    EXPECT_EQ(first->firstOwner(), last);
    EXPECT_EQ(first->properties()->intValue(u"BeamDirection"), 1);
    EXPECT_EQ(last->properties()->intValue(u"BeamDirection"), 1);
    EXPECT_EQ(tile(0).edoId(), last->id());
    EXPECT_EQ(tile(0).topRightOfPic(), "反");

    // The mark must land on the new first object. Either property will do here, as each window
    // writes its own.
    click("forceCheckBtn");
    EXPECT_TRUE(last->properties()->boolValue(u"Checked")
                || last->properties()->boolValue(u"BeamCalcResultChecked"));
    EXPECT_EQ(cards().at(3), "KL4 4 审");

    // The first undo takes back the forced check, the second the reversal.
    undo();
    undo();
    EXPECT_EQ(tile(0).edoId(), first->id());
    EXPECT_EQ(tile(0).topRightOfPic(), "");
}

TEST_F(BeamCheckTest, ABeamWithDamagedSpansIsNotReversedAndKeepsTheWindowShut)
{
    press(kByAnnotation);
    IHXVElementDrawObj* beam = service()->model()->drawObjManager()->findById(tile(0).edoId());
    // Damaged only after the window is open, because the command refuses to open on such a beam,
    // as the second press shows.
    beam->record().setStream(u"BeamSpans", "damaged");
    select({0});
    chooseFromMenu(kReverse);
    EXPECT_EQ(beam->properties()->intValue(u"BeamDirection"), 0);

    press(kByAnnotation);
    EXPECT_FALSE(toolWindow());
    // The list holds exactly one message, so the failed reversal above raised none of its own.
    EXPECT_THAT(user.takeSeen(), ElementsAre("有1道梁的梁跨数据已损坏：KL4"));
}

TEST_F(BeamCheckTest, ApplyingSparesLockedBeamsAndOtherSupports)
{
    goTo(kTopStorey);
    press(kByAnnotation);
    EXPECT_EQ(verdicts(), "KL2! KL4! | KL1 KL3 L1 WL1");
    // KL2 is red as well on this storey and takes row 0, which puts KL4 in row 1.
    openCard(1);
    EXPECT_EQ(tileRows(), "KL4 | KL4 KL4 | KL4");

    chooseFromMenu(kApply);
    // Rows 2 and 3 are both beams of the middle class, so this offers two sources at once.
    select({2, 3});
    chooseFromMenu(kApply);
    EXPECT_THAT(user.takeSeen(), ElementsAre("请选择一个源梁！", "只能选择一个源梁！"));

    select({2});
    chooseFromMenu("锁定");
    EXPECT_EQ(tile(2).filePathOfPic(), ":/Edit/images/BeamCheckLock.png");
    // From row 0 there are three targets: row 2 is locked, row 5 has another support, and only row
    // 3 takes the annotation. Hence one success and two reasons, and after the refresh rows 0 and
    // 3 form a class of two.
    select({0});
    chooseFromMenu(kApply);
    EXPECT_THAT(user.takeSeen(), ElementsAre("应用成功1条梁！未成功的梁请检查原位标注梁跨！"
                                             "\n目的梁已锁定\n目的梁与源梁的支座不同"));
    EXPECT_EQ(service()->commandLog()->undoText(), "撤消 <梁原位校核> [应用同名称梁] 的操作");
    EXPECT_EQ(tile(2).filePathOfPicState(), ":/PluginRes/images/warning.png");
    screenshot(toolWindow(), "beam-annotation-check");

    click("refreshBtn");
    EXPECT_EQ(tileRows(), "KL4 KL4 | KL4 | KL4");
}

TEST_F(BeamCheckTest, TheDiagramShowsTheSelectedBeam)
{
    press(kByResult);
    EXPECT_EQ(tileRows(), "KL4 KL4 | KL4 | KL4");
    EXPECT_TRUE(diagram().contains("1跨下部钢筋 4C22"));
    // Row 5 is the last KL4, the one with other bottom bars; rows 2 and 4 are separators. Before
    // any click the diagram already shows the first beam.
    select({5});
    EXPECT_TRUE(diagram().contains("1跨下部钢筋 4C25"));
    chooseFromMenu("锁定");
    EXPECT_EQ(labelText("DiagramState"), "KL4　已锁定，不可修改");
    screenshot(toolWindow(), "beam-result-check");

    openCard(4);
    EXPECT_EQ(labelText("DiagramState"), "L1");
}

TEST_F(BeamCheckTest, BeamsWithoutResultsAreRefusedAndTheWindowComesBack)
{
    press(kByResult);
    // The beam stripped of its bars is not the one picked next. Picking its namesake draws it in,
    // and that is enough to refuse the whole pick and keep the old cards.
    project()->barCommandModel()->removeBars(beams("L1").front()->id());
    click("pickUpBtn");
    pick({beams("L1").back()});
    settle();
    EXPECT_THAT(user.takeSeen(), ElementsAre("有1道梁没有计算结果，请先汇总计算：L1"));
    EXPECT_TRUE(toolWindow()->isVisible());
    EXPECT_EQ(cards().last(), "L1 2");

    // A refresh just leaves out the beam without results, while a new press refuses to open at
    // all. The count below covers both steps, so together they give one message.
    click("refreshBtn");
    EXPECT_EQ(cards().last(), "L1 1");
    press(kByResult);
    EXPECT_FALSE(toolWindow());
    EXPECT_EQ(user.takeSeen().size(), 1);
}

TEST_F(BeamCheckTest, NumbersOrderBeamsAndGroupsByTheirValue)
{
    const TDRBeams named = beams("KL4");
    // By value L9 comes before L10, which text order would reverse. The twenty nines exceed 64
    // bits and must still sort last, not fall back to zero. The loop needs no more than four beams
    // named KL4.
    const char* numbers[] = {"L10", "L9", "L99999999999999999999", "L2"};
    for (size_t i = 0; i < named.size(); ++i)
        named[i]->properties()->setString(u"CodeNumber", numbers[i], Quiet);
    EXPECT_THAT(splitByResult(named, TDREdoMergeService(project(), {})),
                ElementsAre(TDRBeams{named[3]}, TDRBeams{named[1], named[0]}, TDRBeams{named[2]}));

    const auto sorted = [&](GroupOrder order) {
        // Sorting shuffles the raw pointers, so ownership is kept apart in a list whose order does
        // not matter.
        std::vector<std::unique_ptr<TDRClassifyGroupData>> owned;
        std::vector<TDRClassifyGroupData*> groups;
        // Without tiles, they are all of an unknown type.
        for (const QString card : {"KL10 (1)", "WKL2 (1)", "KL2 (10)", "KL2 (9)"}) {
            groups.push_back(
                innerCreateClassifyData(card.section(' ', 0, 0), card.section(' ', 1), {}, {}, 0, service()));
            owned.emplace_back(groups.back());
        }
        sortGroups(groups, order);
        QStringList texts;
        for (const TDRClassifyGroupData* group : groups)
            texts << group->topLeft() + group->topRight();
        return texts.join(' ');
    };
    // In both orders number 2 precedes 10, whatever the prefix. They differ within number 2: here
    // WKL2 leads and (10) stands before (9), while by name KL2 leads and 9 spans come before 10.
    EXPECT_EQ(sorted(GroupOrder::ByNumberThenSpans), "WKL2(1) KL2(10) KL2(9) KL10(1)");
    EXPECT_EQ(sorted(GroupOrder::ByNameThenSpans), "KL2(9) KL2(10) WKL2(1) KL10(1)");

    // A group without classes, one with an empty and a filled class, and one with only an empty
    // class. Empty classes go first, then groups left with nothing, so a single group of one class
    // remains.
    BeamClasses classes{{}, {TDRBeams(), TDRBeams{named[0]}}, {TDRBeams()}};
    sortSplitClasses(classes);
    EXPECT_EQ(classes, BeamClasses{{TDRBeams{named[0]}}});
}

} // namespace
} // namespace test
