/*
 * Drives one project through the plugin's column and beam commands in a single test: marking,
 * calculating lengths, setting and calculating hoops, numbering and checking. Each step works on
 * the state left by the one before, so the order of the blocks matters. Results are captured as
 * plain strings on the way, and after the project is saved and reopened the same readers must give
 * the same strings. The fixture's own helpers type into the hoop table and read hoop counts and
 * checked beams back from the project's data, not from the widgets.
 */
#include "column/ColumnTest.h"
#include "column/hoops/LocatingTypes.h"
#include "column/panel/TDRColumnEditClassifyWidget.h"
#include "host/TDRHoopBarCounts.h"

#include <QPushButton>
#include <QTableView>

using namespace test;

namespace {

/// What a detailer does with a building, from opening it to opening it again.
class MainRoadTest : public ColumnTest
{
protected:
    void editHoopTable(int row, int column, const QString& text)
    {
        auto* table = child<QTableView>();
        const QModelIndex index = table->model()->index(row, column);
        // The delegate creates its editor inside edit(), so indexWidget() can find it straight
        // afterwards.
        table->edit(index);
        QWidget* editor = table->indexWidget(index);
        QTest::keyClicks(editor, text);
        // Return makes the delegate commit the text to the model and close the editor.
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }

    QStringList hoopCountsOf(const IHXVElementDrawObj* edo)
    {
        QStringList texts;
        for (const auto& setting :
             GetTDRProjectExtra(service())->getTDRSetLocationHoopBarCountContainer()->getLocationHoopBarList(
                 edo->id()))
            texts << setting.getSpace() + ':' + setting.getOuterHoopBaseInside();
        return texts;
    }

    QStringList checkedBeams()
    {
        QStringList names;
        for (IHXVElementDrawObj* beam : objects(TElementType::Beam)) {
            // Beams joined in a chain share a first owner; counting only that object gives one
            // name for each chain.
            if (beam == beam->firstOwner() && beam->properties()->boolValue(u"Checked"))
                names << beam->element()->name();
        }
        // Sorted so that the comparison after reopening does not depend on the order in which the
        // objects are listed.
        names.sort();
        return names;
    }
};

TEST_F(MainRoadTest, OpenMarkCalculateSetHoopsNumberCheckSaveAndReopen)
{
    open();

    press("TDR_EditColumnAutoMarkAc");
    EXPECT_FALSE(marksOf(column(kInner)).contains('.'));
    // The mark names only itself for its redo; the menu says what it is.
    undo();
    EXPECT_EQ(window().findChild<QAction*>("CVK_RedoList")->text(), "恢复 自动标记");
    // Puts the marks back, since the check after reopening needs them in the saved project.
    redo();

    press("TDR_ColumnClassifyCalculateAc");
    pickAll();
    click("CalculateButton");
    const QString lengths = lengthsOf(column(kInner));
    EXPECT_FALSE(lengths.isEmpty());
    toolWindow()->close();

    press("TDR_ColumnSetHoopBarCountAc");
    pick({column(kCorner)});
    // The enumerator's value serves as the row number in the list.
    clickRow(child<QListView>("listView_ColumnType"), LocatingType::RootedOnNoColumn);
    child<TDRColumnEditClassifyWidget>()->calcClassificationWidget()->selectClassification(0);
    editHoopTable(0, 2, "2");
    const QStringList hoops = hoopCountsOf(column(kCorner));
    EXPECT_FALSE(hoops.isEmpty());
    toolWindow()->close();

    // Set before the press, because it is what confirms the dialog of that command.
    user.onDialog = [](QDialog* dialog) { dialog->findChild<QPushButton*>("confirmBtn")->click(); };
    press("TDR_ColumnCalcHoopBarCountAc");

    press("TDR_EditColumnNumberAc");
    type("lineEdit_Pre", "Z");
    type("lineEdit_Begin", "1");
    click("bt_Select");
    pick({column(kCorner)});
    escape();
    toolWindow()->close();
    EXPECT_EQ(column(kCorner)->properties()->stringValue(u"CodeNumber"), "Z1");

    service()->state()->setCurrentElementType(TElementType::Beam);
    press("TDR_BeamSameNameYWBZCheckAc");
    click("forceCheckBtn");
    const QStringList checked = checkedBeams();
    EXPECT_FALSE(checked.isEmpty());
    toolWindow()->close();

    // Objects are looked up again through column() from here on; only the captured strings carry
    // over from before the save.
    saveAndReopen();
    EXPECT_FALSE(marksOf(column(kInner)).contains('.'));
    EXPECT_EQ(lengthsOf(column(kInner)), lengths);
    EXPECT_EQ(hoopCountsOf(column(kCorner)), hoops);
    EXPECT_EQ(column(kCorner)->properties()->stringValue(u"CodeNumber"), "Z1");
    EXPECT_EQ(checkedBeams(), checked);
}

} // namespace
