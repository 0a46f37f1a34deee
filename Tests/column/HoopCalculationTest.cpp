/*
 * Calculates the hoops of columns through the commands for selected columns, for the dialog and
 * for a full recalculation, and reads the results back from the project's bar model. Hoop text is
 * set on the element, so it applies to more than one column, and takes effect only when a command
 * calculates. The tests look at which columns a command reaches, what happens to those it can't
 * calculate, and what undo restores.
 */
#include "ColumnTest.h"
#include "Host/store/Records.h"
#include "host/RBQBarViewer.h"
#include "host/TDRCalculator.h"
#include "host/TDRHoopBarCounts.h"
#include "shell/commands/TDRCommands.h"

using namespace test;

namespace {

class HoopCalculationTest : public ColumnTest
{
protected:
    HoopCalculationTest() { open(); }

    TDRProject* project() { return GetTDRProjectExtra(service()); }
    QString status() { return window().statusBar()->currentMessage(); }

    QString hoopsOf(const IHXVElementDrawObj* edo)
    {
        QStringList lines;
        for (const ITDRMainBar& bar : project()->barCommandModel()->bars(edo->id())) {
            if (bar.kind == ITDRMainBar::Hoop)
                lines << QStringLiteral("%1 %2x%3").arg(bar.name).arg(bar.count).arg(bar.length);
        }
        return lines.join(", ");
    }

    void setHoops(IHXVElementDrawObj* edo, const QString& text)
    {
        edo->element()->properties()->setString(u"HoopBar", text, Notify);
    }

    // Replaces the whole selection inside one update, so listeners don't see the steps in between,
    // and then runs the command on it.
    void calculateSelected(const QList<IHXVElementDrawObj*>& selected)
    {
        IHXVSelection* selection = service()->state()->selection();
        selection->beginUpdate();
        selection->clear();
        for (IHXVElementDrawObj* object : selected)
            selection->add(object);
        selection->endUpdate();
        press("TDR_ColumnCalcSelectedHoopBarAc");
    }

    /// Of the element's hoops of 8 mm.
    int reportedCount(const IHXVElementDrawObj* edo)
    {
        const vtx::CDBTable* report = project()->barDatabase()->GetTable(u"ReportData");
        int count = 0;
        for (const HXVDBRecord row : report->Search(u"ElementID", edo->element()->id()))
            count += row.getDouble(u"Diameter") == 8 ? row.getInt(u"Count") : 0;
        return count;
    }

    // Two ties go with each outer hoop, hence 62 for 31.
    const QString kUsual = "外箍 31x1992, 拉筋 62x642";
};

TEST_F(HoopCalculationTest, SelectedColumnsGetTheCountsThatWereSet)
{
    EXPECT_EQ(hoopsOf(column(kStopsEarly)), kUsual);
    setHoops(column(kCorner), "C10@100+C8@200");
    TDRSetLocationHoopBarCountContainer* counts = project()->getTDRSetLocationHoopBarCountContainer();
    // The 3 is taken off the 31 outer hoops, leaving 28, and the 2 gives two locating hoops. The 1
    // gives two locating ties, as ties come in pairs, and the 0 leaves all 62. The sevens belong
    // to hoops this column doesn't have.
    counts->create(column(kStopsEarly)->id(), "100/200", "2", "3", "7", "7", "1", "0", {});
    // This is for the part spaced at 200. Taking off 30000 leaves no ordinary inner hoop instead
    // of a negative count, and the outer hoops at 100 are untouched.
    counts->create(column(kCorner)->id(), "200", "7", "7", "1", "30000", "7", "7", {});
    press("TDR_BarsFrameAc");

    // The beam is skipped, so the status counts two columns.
    calculateSelected({column(kStopsEarly), objects(TElementType::Beam).first(), column(kCorner)});
    EXPECT_EQ(status(), "计算完成2个柱");
    EXPECT_EQ(hoopsOf(column(kStopsEarly)), "外箍 28x1992, 定位外箍 2x1992, 拉筋 62x642, 定位拉筋 2x642");
    EXPECT_EQ(hoopsOf(column(kCorner)), "外箍 43x2440, 定位内箍 2x1699");
    const auto* dock = window().findChild<TDRBarsFrame*>()->findChild<QTreeWidget*>();
    // The second row is that of the first selected column; the corner column would show an inner
    // hoop there.
    EXPECT_EQ(dock->topLevelItem(1)->text(1) + dock->topLevelItem(1)->text(3), "定位外箍2");
    screenshot(&window(), "hoops-dock");
}

TEST_F(HoopCalculationTest, LockedAndUnreadableColumnsKeepTheirHoops)
{
    const QString corner = hoopsOf(column(kCorner));
    // The spacing is missing, so this text can't be calculated; the other column gets readable
    // text but is locked.
    setHoops(column(kCorner), "C8@");
    setHoops(column(kStopsEarly), "C8@200");
    column(kStopsEarly)->setLocked(true);
    calculateSelected({column(kCorner), column(kStopsEarly)});
    // The unreadable text is reported in one message.
    EXPECT_EQ(user.takeSeen().size(), 1);
    EXPECT_EQ(hoopsOf(column(kCorner)), corner);
    EXPECT_EQ(hoopsOf(column(kStopsEarly)), kUsual);

    press("TDR_EditRecalcBarAc");
    // The full recalculation goes on past failures, counts them in the status and leaves their old
    // bars in place.
    EXPECT_EQ(status(), "重新计算汇总完成 4个图元未能重算，其原有结果保持不变");
    EXPECT_EQ(hoopsOf(column(kCorner)), corner);
    EXPECT_EQ(hoopsOf(column(kStopsEarly)), kUsual);
}

TEST_F(HoopCalculationTest, TheDialogCalculatesTheTickedElements)
{
    const QString upper = hoopsOf(column(kInner, 2));
    setHoops(column(kStopsEarly), "C8@200");
    setHoops(column(kInner, 2), "C8@200");
    const auto answerWith = [this](const char* button) {
        // The handler outlives this call, so it holds the button name by value.
        user.onDialog = [button](QDialog* dialog) {
            screenshot(dialog, "hoops-dialog");
            dialog->findChild<QPushButton*>(button)->click();
        };
        press("TDR_ColumnCalcHoopBarCountAc");
    };

    answerWith("cancelBtn");
    // Cancelling leaves the old hoops although the text has changed.
    EXPECT_EQ(hoopsOf(column(kStopsEarly)), kUsual);
    answerWith("confirmBtn");
    EXPECT_EQ(status(), "计算完成");
    // The wider spacing gives 22 hoops instead of 31, and again twice as many ties.
    EXPECT_EQ(hoopsOf(column(kStopsEarly)), "外箍 22x1992, 拉筋 44x642");
    // The text of this column changed too, but the column is on another floor and wasn't
    // calculated.
    EXPECT_EQ(hoopsOf(column(kInner, 2)), upper);
}

TEST_F(HoopCalculationTest, RecalculationFollowsTheSettingsInOneUndoStep)
{
    press("CVK_GatherCalcAc");
    // Recalculation updates existing bars only: a column without longitudinal bars still has none
    // afterwards.
    project()->barCommandModel()->setBars(column(kInner)->id(), ITDRMainBar::Longitudinal, {});
    const QString before = lengthsOf(column(kStopsEarly));
    host::addRecord(*service()->model()->database()->GetTable(u"CalcParamSetting"),
                    {{u"CalcParamID", int(TDRCalcParam::LengthModulus)}, {u"CalcParamVal", "100"}});
    setHoops(column(kCorner), "C8@200");

    press("TDR_EditRecalcBarAc");
    EXPECT_EQ(status(), "重新计算汇总完成");
    // Rounded up to hundreds: 2950 becomes 3000, 3540 becomes 3600, 3180 becomes 3200 and 2410
    // becomes 2500.
    EXPECT_EQ(lengthsOf(column(kStopsEarly)), "4x3000 4x3600 4x3200 4x2500");
    EXPECT_EQ(lengthsOf(column(kInner)), "");
    // 264 in all; the 22 is the number of hoops this spacing gives over the height of a ground
    // floor column.
    EXPECT_EQ(reportedCount(column(kCorner)), 4 * 3 * 22);
    EXPECT_EQ(history()->undoText(), "撤销 重新计算下料长度");

    press("TDR_EditRecalcBarAc");
    // A second run replaces the rows of the report. Had it added to them, the count would have
    // doubled.
    EXPECT_EQ(reportedCount(column(kCorner)), 4 * 3 * 22);
    // One undo for each of the two runs, however much each of them changed.
    undo();
    undo();
    EXPECT_EQ(lengthsOf(column(kStopsEarly)), before);
    EXPECT_EQ(reportedCount(column(kCorner)), 0);
}

TEST_F(HoopCalculationTest, UndoingARecalculationLeavesALaterHoopCalculationWhole)
{
    setHoops(column(kCorner), "C8@200");
    press("TDR_EditRecalcBarAc");
    const QString recalculated = hoopsOf(column(kCorner));
    setHoops(column(kCorner), "C10@150");
    user.onDialog = [](QDialog* dialog) { dialog->findChild<QPushButton*>("confirmBtn")->click(); };
    press("TDR_ColumnCalcHoopBarCountAc");
    const QString hoops = hoopsOf(column(kCorner));
    // Makes sure the two calculations differ, as the checks below would otherwise prove nothing.
    EXPECT_NE(hoops, recalculated);

    // The step undone is the recalculation, which is older than these hoops. Neither undo nor redo
    // may bring back its hoops for C8@200.
    undo();
    EXPECT_EQ(hoopsOf(column(kCorner)), hoops);
    redo();
    EXPECT_EQ(hoopsOf(column(kCorner)), hoops);
}

TEST_F(HoopCalculationTest, CommandsRefuseWithoutProjectData)
{
    // Fetched first, because the project can't be found once it is unregistered, and put back at
    // the end for the code that runs after the test.
    ITDRProject* data = project();
    service()->unregisterExtraData("TDRProject");
    EXPECT_FALSE(TDRCMD_EDIT_RECALCBARS(nullptr, service(), nullptr));
    EXPECT_FALSE(TDRCMD_EDIT_COLUMNSETHOOPBARCOUNT(nullptr, service(), nullptr));
    service()->registerExtraData("TDRProject", data);
}

} // namespace
