/*
 * Runs the marking, length calculation, edit commands and floor check of columns on the showcase
 * project and compares the results as short strings. Marks and heights are read straight from the
 * model, while lengths exist only after a calculation. The tests change settings, bars, beams or
 * positions and then read the strings again, partly through undo. Where a whole state has to come
 * back, a dump of the database is compared instead of single values.
 */
#include "ColumnTest.h"
#include "Host/model/ModelBuilder.h"
#include "Host/rebar/column/ColumnCalculation.h"
#include "common/Guards.h"
#include "shell/commands/TDRCommands.h"

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ColumnRulesTest : public ColumnTest
{
protected:
    // The beam height and the foundation thickness as stored; the expected values carry an A in
    // front except where a test typed the height itself.
    static QString heightsOf(IHXVElementDrawObj* edo)
    {
        return edo->properties()->stringValue(u"ColumnBeamHeight") + ' '
               + edo->properties()->stringValue(u"ColumnFoundationThickness");
    }

    // Fails the test if the calculation fails, then reads the lengths it left in the project's bar
    // model.
    QString calculate(IHXVElementDrawObj* edo)
    {
        expectSuccess(host::calculateColumn(*GetTDRProjectExtra(service()), edo));
        return lengthsOf(edo);
    }

    vtx::CDBTable& table(QStringView name) { return *service()->model()->database()->GetTable(name); }
    QStringList state() { return dump(*service()->model()->database()); }
};

TEST_F(ColumnRulesTest, TheShowcaseFollowsTheDocumentedRules)
{
    open();
    // On the ground floor the corner column has 12 bars, of which 4 connect upwards and 8 are
    // bent. The 8 bars above it show the other side: 4 feet are connected and 4 dowelled. The
    // counts in the lengths add up the same way, here to 12 dowels and 12 bars, and on storey 2 to
    // 4 dowels and 8 bars. A raft 300 thicker makes just the dowels longer, from 2950 to 3250 and
    // from 3540 to 3840.
    const struct
    {
        QPointF place;
        int storey;
        const char* marks;
        const char* heights;
        const char* lengths; ///< the dowels, then the bars of the storey
    } cases[] = {
        {kInner, 1, "cccccccc dddddddd", "A600 A1500", "4x2950 4x3540 4x3500 4x3430"},
        {kOnDeepRaft, 1, "cccccccc dddddddd", "A600 A1800", "4x3250 4x3840 4x3500 4x3430"},
        {kStopsEarly, 1, "bbbbbbbb dddddddd", "A600 A1500", "4x2950 4x3540 4x3180 4x2410"},
        {kCorner, 1, "cbbcbbcbbcbb dddddddddddd", "A700 A1500",
         "2x2920 4x3510 4x2740 2x3690 2x3590 4x2450 4x3220 2x2820"},
        {kCorner, 2, "cccccccc cdcdcdcd", "A700 A700", "4x2250 4x3600 4x3600"},
        {kStartsLate, 2, "cccccccc dddddddd", "A600 A600", "4x2450 4x3300 4x3800 4x3800"},
        {kInner, 3, "bbbbbbbb cccccccc", "A600 A600", "4x3260 4x2560"},
    };
    for (const auto& [place, number, marks, heights, lengths] : cases) {
        SCOPED_TRACE(testing::Message() << place.x() << ", " << place.y() << " on " << number);
        EXPECT_EQ(marksOf(column(place, number)), marks);
        EXPECT_EQ(heightsOf(column(place, number)), heights);
        EXPECT_EQ(calculate(column(place, number)), lengths);
    }
}

// The settings pile up: each record stays in force for the steps after it.
TEST_F(ColumnRulesTest, LengthsFollowTheSettings)
{
    open();
    IHXVElementDrawObj* early = column(kStopsEarly);
    // The usual lengths are rounded up to tens; with a value of 1 the dowels show their 2946 and
    // 3536 instead of 2950 and 3540.
    host::addRecord(table(u"CalcParamSetting"), {{u"CalcParamID", 20900}, {u"CalcParamVal", "1"}});
    EXPECT_EQ(calculate(early), "4x2946 4x3536 4x3180 4x2410");

    // Without this deduction each length grows by the same 44, for example from 2946 to 2990 and
    // from 2410 to 2454.
    host::addRecord(table(u"BendSetting"), {{u"BendID", 90}, {u"Deduct3", 0}});
    EXPECT_EQ(calculate(early), "4x2990 4x3580 4x3224 4x2454");

    // Set on the column itself, this wins over the table: the 1 stored there for 20900 gives way
    // to 100, so 3224 becomes 3300 and 2454 becomes 2500.
    early->properties()->setString(u"CalcParamSetting", "20014=hj>=LaE:10*d;hj<LaE:1|20900=100", Notify);
    EXPECT_EQ(calculate(early), "4x3000 4x3700 4x3300 4x2500");

    // The other joint type lengthens the dowels by 1100 and 1800 and shortens one group of storey
    // bars by 700; the 3300 stays.
    host::addRecord(table(u"JointSetting"),
                    {{u"BarLevel", 3}, {u"MinDiameter", 22}, {u"MaxDiameter", 25}, {u"ColumnJointType", 0}});
    EXPECT_EQ(calculate(early), "4x4100 4x5500 4x3300 4x1800");

    // Both bars of a connection agree on where an embedded floor puts their joint.
    host::addRecord(table(u"CalcParamSetting"),
                    {{u"CalcParamID", 20020}, {u"CalcParamVal", storey(3)->id()}});
    EXPECT_EQ(calculate(column(kInner, 2)), "4x4100 4x4100");
    EXPECT_EQ(calculate(column(kInner, 3)), "4x2800 4x2100");
}

TEST_F(ColumnRulesTest, EachMarkCommandIsOneStepOnTheCurrentFloor)
{
    open();
    column(kOnDeepRaft)->setLocked(true);
    column(kCorner, 2)->setLocked(true);
    // Taken after locking, so that the lock flags are part of both dumps compared below.
    const QStringList marked = state();

    press("TDR_EditColumnCancelMarkAc");
    EXPECT_EQ(history()->undoText(), "撤销 取消标记");
    EXPECT_EQ(marksOf(column(kInner)), "........ ........");
    // The column above keeps its tops but loses its feet, since a connection is a mark on both of
    // its bars.
    EXPECT_EQ(marksOf(column(kInner, 2)), "cccccccc ........");
    EXPECT_EQ(marksOf(column(kOnDeepRaft)), "cccccccc dddddddd");
    EXPECT_EQ(marksOf(column(kCorner, 2)), "cccccccc cdcdcdcd");
    // A column with unmarked feet can't be calculated.
    EXPECT_FALSE(host::calculateColumn(*GetTDRProjectExtra(service()), column(kInner, 2)));

    press("TDR_EditColumnAutoMarkAc");
    EXPECT_EQ(history()->redoCount(), 0);
    // Marking again restores the database exactly as it was, and does so as a new step, not as an
    // undo.
    EXPECT_EQ(state(), marked);

    // The connected corner bars end in this upper column, so it is unlocked before the marks are
    // reset.
    column(kCorner, 2)->setLocked(false);
    GetTDRProjectExtra(service())->getGeneralCalcSettingManager()->setConnectRange(30);
    press("TDR_EditColumnResetMarkAc");
    EXPECT_EQ(marksOf(column(kCorner)), "bbbbbbbbbbbb dddddddddddd");
    // Cancelling, marking and resetting are one entry each; the locks and the connect range add
    // none.
    EXPECT_EQ(history()->undoCount(), 3);
    undo();
    EXPECT_EQ(marksOf(column(kCorner)), "cbbcbbcbbcbb dddddddddddd");
}

TEST_F(ColumnRulesTest, WithoutAFloorTheCommandsRefuseAndLogNothing)
{
    open([](IHXVService&) {});
    table(u"Floor").ClearRecord();
    // The commands are called directly, because their return value is what tells a refusal.
    for (TDRCommand* command : {TDRCMD_EDIT_COLUMN_AUTOMARK, TDRCMD_EDIT_COLUMN_CANCELMARK,
                                TDRCMD_EDIT_COLUMN_RESETMARK, TDRCMD_EDIT_COLUMNCHECKCURFLOOR})
        EXPECT_FALSE(command(g_pUIService, service(), nullptr));
    EXPECT_EQ(history()->undoCount(), 0);
}

TEST_F(ColumnRulesTest, BarsAndHeightsFollowTheModelAndItsUndo)
{
    open();
    const QStringList before = state();
    // Wraps a write in its own undo entry, which also has to take in whatever the model updates in
    // response.
    const auto change = [&](const auto& write) {
        const UndoEntry step({"undo", "redo"});
        write();
    };

    change([&] { host::ModelBuilder(service()->model()).addColumn(column(kInner)->element(), {3000, 0}); });
    // A new column gets its heights from the model at once, but its marks only from a marking
    // command.
    EXPECT_EQ(marksOf(column({3000, 0})), "........ ........");
    EXPECT_EQ(heightsOf(column({3000, 0})), "A700 A1500");

    // The corners and the other two sides stay where they are, and keep their marks.
    change([&] { column(kInner)->properties()->setString(u"BSideBar", "2C25", Notify); });
    // Two bars on each B side make 10 bars out of 8. The 4 corners and the 2 bars of the other
    // sides keep their marks, and the 4 new bars have none.
    EXPECT_EQ(marksOf(column(kInner)), "c.ccc.cc.. d.ddd.dd..");
    EXPECT_EQ(marksOf(column(kInner, 2)), "cccccccc c.ccc.cc");
    EXPECT_EQ(barsOf(column(kInner))[1]->diameter(), 25);
    // High and low joints alternate by position number, and inserting bars must not break that.
    for (const ITDRColumnStraightBar* bar : barsOf(column(kInner)))
        EXPECT_EQ(bar->isHighPile(), bar->positionNo() % 2 == 0);

    // Taken before the removal, since column() finds only what is still on the floor; the id is
    // enough to look up the bars.
    const IHXVElementDrawObj* deleted = column(kCorner, 2);
    change([&] { service()->model()->drawObjManager()->remove(column(kCorner, 2)); });
    EXPECT_TRUE(barsOf(deleted).isEmpty());
    // The 4 bars that were connected to the removed column are unmarked, while the 8 bent ones
    // stay.
    EXPECT_EQ(marksOf(column(kCorner)), ".bb.bb.bb.bb dddddddddddd");

    change([&] {
        column(kInner)->properties()->setString(u"ColumnBeamHeight", "450", Notify);
        for (IHXVElementDrawObj* beam : objects(TElementType::Beam))
            service()->model()->drawObjManager()->remove(beam);
    });
    // Without beams the automatic heights drop to 0, but the typed 450 stays. The upper column
    // loses only its second value, which came from the beams below it.
    EXPECT_EQ(heightsOf(column(kCorner)), "A0 A1500");
    EXPECT_EQ(heightsOf(column(kInner)), "450 A1500");
    EXPECT_EQ(heightsOf(column(kStartsLate, 2)), "A600 A0");

    IHXVElementDrawObj* moved = column(kStopsEarly);
    // Made shorter, a column stays where marking looks for it; moved in the plan, it loses its marks.
    const QString marks = marksOf(moved);
    change([&] { moved->record().masterRecord(u"ShapeID").setDouble(u"TopOffset", 3900); });
    EXPECT_EQ(marksOf(moved), marks);
    // 25200 - 9600 is 15600, so the column ends up right below kStartsLate.
    change([&] {
        moved->record()
            .masterRecord(u"ShapeID")
            .setStream(u"WorldPoly", vtx::toStream(moved->shape()->outline().translated(-9600, 0)));
    });
    // Ten dots, not eight: the change to the B side bars reached this column too.
    EXPECT_EQ(marksOf(moved), ".......... ..........");
    EXPECT_THAT(TDRColumnCommon::findDownColumn(column(kStartsLate, 2)), ElementsAre(moved));

    // Undoing every step must also take back the derived bars, marks and heights, or the dumps
    // would differ.
    while (history()->undoCount() > 0)
        undo();
    EXPECT_EQ(state(), before);
}

TEST_F(ColumnRulesTest, TheFloorCheckNamesWhatIsWrong)
{
    open();
    // Takes the messages seen since the last call, so each check is judged by its own findings.
    const auto check = [&] {
        g_pUIService->runAction("TDR_EditColumnCheckCurFloor");
        return user.takeSeen().join('\n').toStdString();
    };
    EXPECT_EQ(check(), "");

    host::ModelBuilder(service()->model()).addColumn(column(kInner)->element(), kInner + QPointF(200, 0));
    column(kStopsEarly)->properties()->setString(u"ColumnBeamHeight", "4200", Notify);
    // Bar text that can't be read leaves the column without longitudinal bars.
    column(kCorner)->properties()->setString(u"CornerBar", "four", Notify);
    const std::string findings = check();
    EXPECT_THAT(findings, HasSubstr("KZ3（6200, 6000）：与其他柱重叠"));
    EXPECT_THAT(findings, HasSubstr("KZ3（25200, 6000）：梁高不小于柱高"));
    EXPECT_THAT(findings, HasSubstr("KZ1（0, 0）：没有纵筋"));
}

TEST_F(ColumnRulesTest, ThePlanShowsMarksAndTheFloorAbove)
{
    open();
    press("TDR_EditColumnAutoMarkAc");
    screenshot(&window(), "column-plan");
    // Close around the corner column, so that a change in its marks alters the picture.
    window().modelViewer()->viewer()->ZoomToBox({{-600, -600}, {600, 600}});
    const QImage alone = plan()->grab().toImage();

    g_pUIService->runAction("TDR_EditColumnCurAndUpFloorVisibleAc");
    screenshot(&window(), "column-marks");
    EXPECT_NE(plan()->grab().toImage(), alone);
    g_pUIService->runAction("TDR_EditColumnCurAndDownFloorVisibleAc"); // where there are no columns
    // Equal to the first picture again, so the floor below replaces the floor above and is not
    // added to it.
    EXPECT_EQ(plan()->grab().toImage(), alone);
    press("TDR_EditColumnCancelMarkAc");
    EXPECT_NE(plan()->grab().toImage(), alone);
}

} // namespace
