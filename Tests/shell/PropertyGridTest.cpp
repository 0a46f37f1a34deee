/*
 * Tests the property grid by selecting objects, typing into a row and reading back the row, the
 * stored property and the undo history. select() and enter() let pending events run before they
 * return, so that the grid has caught up with the project when a test reads it. A refused entry is
 * recognised by the text of the refusal label, and an accepted one by an empty string. One test
 * goes past the grid to the builders and writers that turn stored values into words and back.
 */
#include "Host/model/PropertySheet.h"
#include "Host/rebar/members/MemberBars.h"
#include "common/SplitNumber.h"
#include "support/WorkbenchTest.h"

using namespace test;
using namespace TElementType;

namespace {

class PropertyGridTest : public WorkbenchTest
{
protected:
    void SetUp() override { open(); }

    void select(const QList<IHXVElementDrawObj*>& members)
    {
        service()->state()->selection()->clear();
        for (IHXVElementDrawObj* member : members)
            service()->state()->selection()->add(member);
        settle();
    }

    // A missing row gives "no row", which keeps it apart from a row whose value is empty.
    QString shown(const QString& label) { return row(label) ? row(label)->text(1) : "no row"; }

    /// Gives the text of the refusal, if there is one.
    QString enter(const QString& label, const QString& text)
    {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualItemRect(row(label)).center());
        // The click made the row current; its editor sits in column 1, whichever column was hit.
        QWidget* editor = grid()->indexWidget(grid()->currentIndex().siblingAtColumn(1));
        // The user property is the one Qt marks as a widget's main value, so the same line serves
        // line edits, combo boxes and other editors.
        editor->metaObject()->userProperty().write(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        settle();
        const auto* refusal = window().findChild<QLabel*>("Refusal");
        return refusal->isVisible() ? refusal->text() : QString();
    }

    int undoCount() { return service()->commandLog()->undoCount(); }

private:
    QTreeWidget* grid()
    {
        return window().findChild<QDockWidget*>("DockProperties")->findChild<QTreeWidget*>();
    }
    QTreeWidgetItem* row(const QString& label) { return grid()->findItems(label, Qt::MatchExactly).value(0); }
};

TEST_F(PropertyGridTest, AnEnteredNumberIsSplit)
{
    // Stored prefix and suffix that fit the entered text are kept: with both empty, KZ12 becomes
    // content as a whole. If the prefix does not fit, the first run of digits is the content, so
    // KZ-007-2 after L gives KZ-, 007 and -2. Text without digits, such as ABC, is all content.
    const struct
    {
        SplitNumber stored;
        const char* entered;
        const char* parts;
    } cases[] = {
        {{"KZ", "1", ""}, "KZ12", "KZ|12|"},
        {{"KZ", "1", ""}, "L3a", "L|3|a"},
        {{"L", "1", ""}, "KZ-007-2", "KZ-|007|-2"},
        {{"L", "1", "a"}, "ABC", "|ABC|"},
        {{"", "1", ""}, "KZ12", "|KZ12|"},
        {{"AB", "1", "BC"}, "ABC", "AB|C|BC"},
        {{"KZ", "1", "a"}, "", "||"},
    };
    for (const int elementType : {Column, Beam, Slab, NegReinforcement}) {
        IHXVElementDrawObj* member = objects(elementType).first();
        for (const auto& [stored, entered, parts] : cases) {
            // Written afresh for each case, since the split depends on the parts stored before the
            // entry.
            stored.writeTo(member);
            select({member});
            EXPECT_EQ(enter("编号", entered), "");
            const SplitNumber number = SplitNumber::of(member);
            EXPECT_EQ(number.prefix + '|' + number.content + '|' + number.suffix, parts) << elementType;
            EXPECT_EQ(shown("编号"), entered);
        }
    }

    // A column stores its number trimmed, and its parts add up to what is stored.
    IHXVElementDrawObj* column = objects(Column).first();
    SplitNumber{"L", "1", ""}.writeTo(column);
    select({column});
    EXPECT_EQ(enter("编号", " KZ5 "), "");
    const SplitNumber number = SplitNumber::of(column);
    EXPECT_EQ(number.prefix + '|' + number.content + '|' + number.suffix, "KZ|5|");
    EXPECT_EQ(column->properties()->stringValue(SplitNumber::kWhole), "KZ5");
}

TEST_F(PropertyGridTest, BeamHeightsAreSetForManyColumnsAsOneStepOrReadAgain)
{
    const auto columns = objects(Column).mid(0, 3);
    select(columns.mid(0, 1));
    EXPECT_EQ(shown("梁高"), "(700)");
    // Out of range, not a number, a leading space or too long for an integer: each is refused, the
    // shown value stays and no undo step is made.
    for (const char* bad : {"10001", "12a", "-1", " 5", "Abc", "99999999999999999999"})
        EXPECT_EQ(enter("梁高", bad), "请输入 [0,10000] 之间的整数");
    screenshot(&window(), "property-grid");
    EXPECT_EQ(shown("梁高"), "(700)");
    EXPECT_EQ(undoCount(), 0);

    select(objects(Column));
    // Parentheses mark heights read automatically; the question mark stands for values that differ
    // among the selected columns.
    EXPECT_EQ(shown("梁高"), "(?)");

    select(columns.mid(0, 1));
    EXPECT_EQ(enter("梁高", "10000"), "");
    select(columns);
    // No parentheses now, because one of the three has an entered height of 10000.
    EXPECT_EQ(shown("梁高"), "?");
    // Entering the placeholder again changes nothing and makes no step: the two steps counted
    // below are 10000 and 450.
    enter("梁高", "?");
    enter("梁高", "450");
    EXPECT_EQ(shown("梁高"), "450");
    EXPECT_EQ(undoCount(), 2);

    columns[2]->setLocked(true);
    EXPECT_THAT(enter("基础厚度", "900").toStdString(), testing::EndsWith("已锁定"));
    // One locked column refuses the entry for the whole selection, so the unlocked ones keep their
    // value too.
    EXPECT_NE(columns[0]->properties()->stringValue(u"ColumnFoundationThickness"), "900");

    select(columns.mid(0, 1));
    enter("梁高", "自动读取梁高");
    EXPECT_EQ(columns[0]->properties()->stringValue(u"ColumnBeamHeight"), "A700");
    // Takes back the automatic reading, then the 450 set for three columns at once, which leaves
    // the 10000.
    undo();
    undo();
    EXPECT_EQ(shown("梁高"), "10000");
}

TEST_F(PropertyGridTest, ElementsShowAndStoreWordsOfTheirOwn)
{
    const auto text = [](const HXVPropertyPtr& prop) {
        return HXVPropInfoManager::builderFor(*prop).getPropInfo({prop}).value;
    };
    const auto write = [](const HXVPropertyPtr& prop, const QString& value) {
        QString error;
        return HXVPropInfoManager::writerFor(*prop).writePropValue(prop, value, error);
    };
    const auto thickness =
        objects(Column)[0]->element()->properties()->property(u"ColumnFoundationThickness");
    // The words for automatic reading are stored as A0; an empty value is stored as it is but
    // reads as the same words.
    for (const auto& [entered, stored, words] : {std::tuple("800", "800", "800"),
                                                 {"自动读取厚度", "A0", "自动读取厚度"},
                                                 {"", "", "自动读取厚度"}}) {
        EXPECT_TRUE(write(thickness, entered));
        EXPECT_EQ(thickness->valueText(), stored);
        EXPECT_EQ(text(thickness), words);
    }

    const auto direction = objects(Beam)[0]->element()->properties()->property(u"BeamDirection");
    // The element only points to its drawn objects for the direction, so writing one here is
    // refused.
    EXPECT_EQ(text(direction), "(按图元)");
    EXPECT_FALSE(write(direction, "反向"));
}

TEST_F(PropertyGridTest, AChainIsNumberedAndReversedOnceFromAnyOfItsObjects)
{
    IHXVElementDrawObj* first = objects(Beam)[0];
    IHXVElementDrawObj* last = first->lastOwner();
    // Two objects of one chain, neither of them the first. A reversal carried out for each would
    // cancel itself, so this shows that it runs once for the chain.
    select({first->nextOwner(), last});
    enter("编号", "L7");
    EXPECT_EQ(shown("梁方向"), "正向");
    TRBQBeamSpans spans = host::spansOf(first).value();
    spans.getItems(0).startSupportBars.setAsString("6C25");
    // spans is a copy, so the changed bars reach the beam only by being written back.
    first->record().setStream(u"BeamSpans", spans.saveToStream());
    first->properties()->setBool(u"Checked", true, Notify);
    const QPointF start = first->shape()->line().p1();

    EXPECT_EQ(enter("梁方向", "反向"), "");
    // Reversing swaps the ends: the old start is now the end, the bars at the first span's start
    // support move to the last span's end support, and the check mark goes to the new first owner.
    EXPECT_EQ(first->shape()->line().p2(), start);
    EXPECT_EQ(host::spansOf(last)->getItems(spans.getCount() - 1).endSupportBars.getAsString(), "6C25");
    EXPECT_TRUE(last->properties()->boolValue(u"Checked") && !first->properties()->boolValue(u"Checked"));
    EXPECT_EQ(first->firstOwner(), last);
    EXPECT_EQ(shown("梁方向"), "反向");
    EXPECT_EQ(shown("编号"), "L7");
    undo();
    EXPECT_EQ(last->firstOwner(), first);
    EXPECT_EQ(shown("梁方向"), "正向");

    // Spans that cannot be read make the reversal fail as a whole: order and direction both stay
    // as they were.
    first->record().setValue(u"BeamSpans", QByteArray("damaged"));
    EXPECT_NE(enter("梁方向", "反向"), "");
    EXPECT_EQ(last->firstOwner(), first);
    EXPECT_EQ(last->properties()->intValue(u"BeamDirection"), 0);

    first->properties()->setBool(u"Identified", false, Notify);
    select({first});
    EXPECT_EQ(shown("梁方向"), "(按图元)");
}

TEST_F(PropertyGridTest, LabelLengthsMeetTheirConstraint)
{
    // Under place type 0 the two labels may not both be 0: 0 with 0 is refused, 0 with 5 is
    // accepted. Under type 1 a left label from 0 to 100000 passes even with 0 on the right.
    const struct
    {
        int placeType;
        int right;
        const char* left;
        bool allowed;
    } cases[] = {{0, 0, "0", false},  {0, 0, "1", true},      {0, 5, "0", true},
                 {1, 0, "0", true},   {1, 0, "100000", true}, {1, 0, "100001", false},
                 {1, 0, "-1", false}, {1, 0, "x", false},     {2, 5, "5", false}};
    IHXVElementDrawObj* bars = objects(NegReinforcement).first();
    for (const auto& [placeType, right, left, allowed] : cases) {
        bars->properties()->setInt(u"PlaceType", placeType, Notify);
        bars->properties()->setInt(u"RightLabel", right, Notify);
        // No case enters 77, so seeing it afterwards proves that a refused entry left the old
        // value alone.
        bars->properties()->setInt(u"LeftLabel", 77, Notify);
        select({bars});
        EXPECT_EQ(enter("左标注", left).isEmpty(), allowed) << left;
        EXPECT_EQ(shown("左标注"), allowed ? left : "77");
    }
}

TEST_F(PropertyGridTest, OnlyAPureCantileverShowsItsHangingPosition)
{
    IHXVElementDrawObj* beam = objects(Beam).first();
    // The row needs both type 3 and a span count of 0 with a cantilever: type 2 with 0A and type 3
    // with 1A show none.
    for (const auto& [type, spans, expected] :
         {std::tuple(2, "0A", "no row"), {3, "1A", "no row"}, {3, "0a", "起点"}}) {
        beam->properties()->setInt(u"Type1", type, Notify);
        beam->properties()->setString(u"SpanCount", spans, Notify);
        select({beam});
        EXPECT_EQ(shown("纯悬挑位置"), expected);
    }
    enter("纯悬挑位置", "终点");
    EXPECT_EQ(beam->properties()->intValue(u"PureHangingPos"), 1);
    enter("梁方向", "反向");
    // The cantilever stays where it is while the beam turns round, so its end becomes its start.
    EXPECT_EQ(shown("纯悬挑位置"), "起点");
}

} // namespace
