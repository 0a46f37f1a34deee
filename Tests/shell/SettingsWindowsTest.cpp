/*
 * Tests the windows for bend, joint and modulus settings through their grid, with the mouse and
 * keys a user would use. Each test starts with an open project; the helpers find the shown tool
 * window anew at each call, so they act on whichever window is in front. Results are read back
 * from the grid, the stored tables, the undo log, the messages shown to the user and the length of
 * a calculated bar. Defaults are shown in the grid without being stored, which is why the row
 * counts of grid and table can differ.
 */
#include "Host/model/Model.h"
#include "common/HostUtils.h"
#include "host/HXVControls.h"
#include "host/TDRBusinessOperWidgets.h"
#include "host/TDRCalculator.h"
#include "numbering/TDRColumnNumberFrm.h"
#include "shell/commands/TDRCommands.h"
#include "support/WorkbenchTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The helpers are public because the edits in a test's table of cases call them through a
// reference to this class, which protected access would not allow from the test's own derived
// class.
class SettingsWindowsTest : public WorkbenchTest
{
public:
    void SetUp() override { open(); }

    // Null when no tool window is shown or it has no such table.
    QTableWidget* cells() const
    {
        return toolWindow() ? toolWindow()->findChild<QTableWidget*>("Cells") : nullptr;
    }

    /// Double-clicks the cell, and types the text over what it holds.
    void setCell(int row, int column, const QString& text)
    {
        QTableWidget* table = cells();
        ASSERT_TRUE(table);
        // The clicks go to a point in the viewport, so the cell has to be scrolled into view
        // before its rectangle is taken.
        table->scrollToItem(table->item(row, column));
        const QPoint middle = table->visualItemRect(table->item(row, column)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, middle);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, middle);
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(editor && editor->isVisible());
        editor->selectAll();
        // Clears the cell even when the text is empty, as typing nothing would otherwise keep the
        // old value.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }

    /// Steps through the choices of the cell with the arrow keys.
    void choose(int row, int column, const QString& text)
    {
        auto* choice = qobject_cast<QComboBox*>(cells()->cellWidget(row, column));
        ASSERT_TRUE(choice);
        // The loop below ends only on this text, so a missing choice has to stop here.
        ASSERT_GE(choice->findText(text), 0) << text.toStdString();
        // With the current choice at index 1 and the wanted one at 3, Down is pressed twice; a
        // wanted index below the current one takes Up.
        const Qt::Key key = choice->findText(text) > choice->currentIndex() ? Qt::Key_Down : Qt::Key_Up;
        while (choice->currentText() != text)
            QTest::keyClick(choice, key);
    }

    // A cell shows its value either in a combo box or in a table item; the item must exist if
    // there is no box.
    QString cell(int row, int column) const
    {
        if (const auto* choice = qobject_cast<QComboBox*>(cells()->cellWidget(row, column)))
            return choice->currentText();
        return cells()->item(row, column)->text();
    }

    /// The first bar of the first column, which is a dowel, as 汇总计算 works it out.
    QString dowel()
    {
        // The calculation is an undo step of its own, which callers must count when they undo.
        press("CVK_GatherCalcAc");
        const IHXVElementDrawObj* column = objects(TElementType::Column)[0];
        const std::vector<ITDRMainBar> bars =
            GetTDRProjectExtra(service())->barCommandModel()->bars(column->id());
        if (bars.empty())
            return {};
        const ITDRMainBar& bar = bars.front();
        return QStringLiteral("%1 %2x%3 %4").arg(bar.name).arg(bar.count).arg(bar.diameter).arg(bar.length);
    }

    // Counts the records stored in the project's table, not the rows that a window shows.
    int rowsIn(const QString& table)
    {
        return host::Model::of(service()->model()).table(table).RecordCount();
    }
};

// Each window is opened over the column numbering window, and after Cancel no tool window is left,
// which shows that the numbering window was closed and not just covered.
TEST_F(SettingsWindowsTest, EachWindowOpensOnTheRowsThatHoldAndClosesTheShownOne)
{
    struct Case
    {
        const char* action;
        const char* windowClass;
        const char* title;
        int rows;
        QSize size; ///< empty for the size that the window keeps
        const char* firstCell;
    };
    const Case cases[] = {
        {"TDR_BendAdjustAc", "TDRBendAdjustSettingWidget", "弯曲调整", 3, {}, "45度弯折"},
        {"TDR_JointSettingAc", "TDRJointSettingMainFrm", "接头设置", 15, {1200, 600}, "一级钢"},
        {"TDR_ModulusSettingAc", "TDRModulusSettingWidget", "模数设置", 1, {1200, 600}, "10"},
    };
    for (const Case& test : cases) {
        press("TDR_EditColumnNumberAc");
        ASSERT_TRUE(toolWindow<TDRColumnNumberFrm>());
        press(test.action);
        QWidget* window = toolWindow();
        ASSERT_TRUE(window) << test.action;
        EXPECT_STREQ(window->metaObject()->className(), test.windowClass);
        EXPECT_EQ(window->windowTitle(), test.title);
        EXPECT_EQ(cells()->rowCount(), test.rows) << test.action;
        // A hidden first column is passed over, so the text compared is the first one that the
        // user sees.
        EXPECT_EQ(cell(0, cells()->isColumnHidden(0) ? 1 : 0), test.firstCell) << test.action;
        if (!test.size.isEmpty()) {
            EXPECT_EQ(window->size(), test.size) << test.action;
        }
        screenshot(window, test.windowClass);
        // The shown defaults are no change, and nothing is stored by closing.
        click("Cancel");
        EXPECT_FALSE(toolWindow());
    }
    EXPECT_EQ(rowsIn("BendSetting") + rowsIn("JointSetting") + rowsIn("CalcParamSetting"), 0);
    EXPECT_EQ(service()->commandLog()->undoCount(), 0);
    EXPECT_TRUE(user.takeSeen().isEmpty());
}

// Runs the calculation with each setting changed in turn. The bar starts at 2920: a modulus of 100
// gives 3000, the next multiple of 100, the bend value makes it 70 shorter, and the other joint
// 1100 longer. Each case must end on the starting length, or the next would build on its change.
TEST_F(SettingsWindowsTest, ASettingChangesTheCalculatedLengthAndUndoBringsItBack)
{
    struct Case
    {
        const char* action;
        std::function<void(SettingsWindowsTest&)> edit;
        const char* changed;
    };
    const Case cases[] = {
        {"TDR_ModulusSettingAc", [](SettingsWindowsTest& test) { test.setCell(0, 1, "100"); },
         "插筋 2x22 3000"},
        // The dowel is of grade 3, and has one bend.
        {"TDR_BendAdjustAc", [](SettingsWindowsTest& test) { test.setCell(1, 4, "5"); }, "插筋 2x22 2850"},
        {"TDR_JointSettingAc", [](SettingsWindowsTest& test) { test.choose(7, 3, "绑扎连接"); },
         "插筋 2x22 4020"},
    };
    const QString before = dowel();
    ASSERT_EQ(before, "插筋 2x22 2920");
    for (const Case& test : cases) {
        press(test.action);
        test.edit(*this);
        click("OK");
        EXPECT_FALSE(toolWindow()) << test.action;
        EXPECT_EQ(dowel(), test.changed) << test.action;

        // The calculation, and then the setting.
        undo();
        undo();
        // This calculates afresh, so the length comes from the restored setting and not from an
        // old result.
        EXPECT_EQ(dowel(), before) << test.action;
    }
    EXPECT_TRUE(user.takeSeen().isEmpty());
}

// Two changed rows and an added one make Apply store the whole grid: the table goes from 0 rows to
// 16, in one undo step.
TEST_F(SettingsWindowsTest, EveryChangedRowIsStoredInOneUndoStep)
{
    press("TDR_JointSettingAc");
    choose(0, 3, "直螺纹连接");
    setCell(1, 2, "18");
    click("Add");
    ASSERT_EQ(cells()->rowCount(), 16);
    // The added row is the last one, with index 15 after the 15 defaults.
    choose(15, 0, "一级钢");
    setCell(15, 1, "60");
    setCell(15, 2, "80");
    click("Apply");
    EXPECT_TRUE(toolWindow());
    EXPECT_EQ(rowsIn("JointSetting"), 16);
    EXPECT_EQ(service()->commandLog()->undoCount(), 1);
    EXPECT_EQ(service()->commandLog()->undoText(), "撤消 接头设置");

    // Removing rows is one more step; the window follows undo as long as it has no changes of its own.
    cells()->setCurrentCell(15, 0);
    click("Remove");
    // The later row goes first, so that the index of the other one still holds.
    cells()->setCurrentCell(0, 0);
    click("Remove");
    click("Apply");
    EXPECT_EQ(rowsIn("JointSetting"), 14);
    // The former second row has moved up to the top.
    EXPECT_EQ(cell(0, 3), "电渣压力焊连接");
    undo();
    EXPECT_EQ(rowsIn("JointSetting"), 16);
    EXPECT_EQ(cells()->rowCount(), 16);
    EXPECT_EQ(cell(0, 3), "直螺纹连接");
    EXPECT_EQ(cell(15, 2), "80");
    undo();
    // With the first step undone the table is empty again, and the window falls back to its 15
    // defaults, with 22 in place of the typed 18.
    EXPECT_EQ(rowsIn("JointSetting"), 0);
    EXPECT_EQ(cells()->rowCount(), 15);
    EXPECT_EQ(cell(1, 2), "22");
}

// Each bad value must give its message, keep the window open with the typed text, and make the
// offending cell current. Rows and columns here count from 0, while the messages count rows from
// 1, so row 4 is reported as 第5行.
TEST_F(SettingsWindowsTest, ABadValueIsRefusedAndStaysToBeMended)
{
    struct Case
    {
        const char* action;
        int row;
        int column;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"TDR_ModulusSettingAc", 0, 1, "abc", "第1行“钢筋长度模数(mm)”须为1到1000之间的整数，“abc”不行。"},
        {"TDR_ModulusSettingAc", 0, 1, "0", "第1行“钢筋长度模数(mm)”须为1到1000之间的整数，“0”不行。"},
        {"TDR_ModulusSettingAc", 0, 1, "1,000",
         "第1行“钢筋长度模数(mm)”须为1到1000之间的整数，“1,000”不行。"},
        {"TDR_ModulusSettingAc", 0, 1, "12.5", "第1行“钢筋长度模数(mm)”须为1到1000之间的整数，“12.5”不行。"},
        {"TDR_BendAdjustAc", 2, 3, "-1", "第3行“二级钢(d)”须为0到10之间的数，“-1”不行。"},
        {"TDR_BendAdjustAc", 0, 6, "", "第1行“五级钢(d)”须为0到10之间的数，“”不行。"},
        {"TDR_JointSettingAc", 4, 2, "8", "第5行：“最大直径(mm)”不能小于“最小直径(mm)”。"},
        {"TDR_JointSettingAc", 1, 1, "12", "第2行与第1行的钢筋等级相同，直径范围重叠。"},
        {"TDR_JointSettingAc", 0, 1, "nan", "第1行“最小直径(mm)”须为1到100之间的数，“nan”不行。"},
    };
    for (const Case& test : cases) {
        press(test.action);
        const QString stored = cell(test.row, test.column);
        setCell(test.row, test.column, test.typed);
        click("OK");
        EXPECT_THAT(user.takeSeen(), ElementsAre(test.message));
        ASSERT_TRUE(toolWindow()) << test.typed;
        EXPECT_EQ(cell(test.row, test.column), test.typed);
        EXPECT_EQ(cells()->currentRow(), test.row);
        EXPECT_EQ(cells()->currentColumn(), test.column);

        // Closing offers to store the changes once more; declined, they are gone.
        user.answers = {QMessageBox::No};
        toolWindow()->close();
        settle();
        EXPECT_THAT(user.takeSeen(), ElementsAre("设置已修改，是否保存？"));
        EXPECT_FALSE(toolWindow());
        // Opened once more to see that the value from before the edit is still the one in force.
        press(test.action);
        EXPECT_EQ(cell(test.row, test.column), stored);
        click("Cancel");
    }
    EXPECT_EQ(service()->commandLog()->undoCount(), 0);
}

// Covers both ends of answering Yes: a good value is stored and the window closes, while a refused
// one keeps the window open.
TEST_F(SettingsWindowsTest, ClosingWithChangesStoresThemWhenAsked)
{
    press("TDR_ModulusSettingAc");
    setCell(0, 1, "50");
    user.answers = {QMessageBox::Yes};
    QTest::keyClick(toolWindow(), Qt::Key_Escape);
    settle();
    EXPECT_THAT(user.takeSeen(), ElementsAre("设置已修改，是否保存？"));
    EXPECT_FALSE(toolWindow());
    EXPECT_EQ(TDRColumnCalcSettingService(objects(TElementType::Column)[0])
                  .getValueByCalcID(TDRCalcParam::LengthModulus),
              "50");

    // A refused value keeps the window open.
    press("TDR_ModulusSettingAc");
    EXPECT_EQ(cell(0, 1), "50");
    setCell(0, 1, "x");
    user.answers = {QMessageBox::Yes};
    toolWindow()->close();
    settle();
    // The question whether to save, and then the refusal of the value.
    EXPECT_EQ(user.takeSeen().size(), 2);
    EXPECT_TRUE(toolWindow());
    EXPECT_EQ(cell(0, 1), "x");
    click("Cancel");
    EXPECT_FALSE(toolWindow());
    EXPECT_TRUE(user.takeSeen().isEmpty());
    // Only the value 50 was stored; Cancel dropped the other edit without asking.
    EXPECT_EQ(service()->commandLog()->undoCount(), 1);
}

// A timer starts the command again while its first run is handling events. The inner run returns
// false, and the outer one still returns true although its window is gone.
TEST_F(SettingsWindowsTest, ASecondRunWhileTheFirstPumpsEventsIsRefused)
{
    for (TDRCommand* command : {TDRCMD_EDIT_JOINTSETTING, TDRCMD_EDIT_MODULUSSETTING}) {
        // Starts as true, so that a timer that never fired would fail the test.
        bool inner = true;
        QTimer::singleShot(0, [&] { inner = command(nullptr, service(), nullptr); });
        EXPECT_TRUE(command(nullptr, service(), nullptr));
        settle();
        // The second run has closed the window of the first before it refused.
        EXPECT_FALSE(inner);
        EXPECT_FALSE(toolWindow());
        // A later run on its own works again, so the refusal leaves nothing blocked.
        EXPECT_TRUE(command(nullptr, service(), nullptr));
        EXPECT_TRUE(toolWindow());
        click("Cancel");
    }
}

// With this option on, a settings window opens beside the shown tool window instead of closing it.
TEST_F(SettingsWindowsTest, InTheBimHostsLookTheShownToolWindowStaysOpen)
{
    setSystemOption("TdrWithNVAStyle", true);
    for (const char* action : {"TDR_BendAdjustAc", "TDR_JointSettingAc", "TDR_ModulusSettingAc"}) {
        press("TDR_EditColumnNumberAc");
        // A guarded pointer turns null if the window is deleted, so the checks below can tell that
        // from a window that is merely hidden.
        QPointer<QWidget> numbering = toolWindow<TDRColumnNumberFrm>();
        press(action);
        EXPECT_TRUE(numbering && numbering->isVisible()) << action;
        EXPECT_TRUE(qobject_cast<TDRSettingsWindow*>(toolWindow())) << action;
        click("Cancel");
        if (numbering)
            numbering->close();
        settle();
    }

    // A window that hid itself for its pick is not left behind, hidden.
    press("TDR_ColumnClassifyCalculateAc");
    QPointer<QWidget> calculation = HXVModellessMgr::getInstance()->getCurShowWidget();
    ASSERT_TRUE(calculation && !calculation->isVisible());
    press("TDR_JointSettingAc");
    // The window may be gone or shown again, but not still there and hidden; its pick has to be
    // over as well.
    EXPECT_TRUE(!calculation || calculation->isVisible());
    EXPECT_FALSE(plan()->picker().isPicking());
}

} // namespace
