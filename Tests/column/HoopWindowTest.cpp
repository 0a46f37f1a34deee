/*
 * Works the tool window for hoop counts the way a user would: it starts the command, picks
 * columns, clicks a type, a thickness and a folder, types into the table, and then compares what
 * the table shows with what the project's store holds. The fixture turns each of these places into
 * one string, so that a test can check a whole state in a single comparison. The order of steps
 * matters: the table stays empty until a folder is chosen, and an edit goes to the tiles selected
 * at that time, or to the whole folder when none is selected.
 */
#include "ColumnTest.h"
#include "Host/model/ModelBuilder.h"
#include "column/hoops/LocatingTypes.h"
#include "column/hoops/TDRColumnHoopSpec.h"
#include "column/panel/TDRColumnDirButton.h"
#include "column/panel/TDRColumnEditClassifyWidget.h"
#include "host/TDRHoopBarCounts.h"

using namespace test;
using namespace LocatingType;
using testing::ElementsAre;

namespace {

// These are column numbers of the table's model. Column 0 holds the location and column 1 the
// spacing, so the six counts fill columns 2 to 7 and the remark is column 8.
enum TableColumn { OuterInside = 2, OuterTop = 3, Remark = 8 };

class HoopWindowTest : public ColumnTest
{
protected:
    HoopWindowTest() { open(); }

    void load(const QList<IHXVElementDrawObj*>& columns)
    {
        press("TDR_ColumnSetHoopBarCountAc");
        pick(columns);
    }
    /// Up to the counts of the ground-floor columns on the usual raft.
    void loadAndChoose(const QList<IHXVElementDrawObj*>& columns)
    {
        load(columns);
        // The enumerator serves as the row number, so the list of types has to keep its rows in
        // the order of that enum.
        clickRow(types(), RootedOnNoColumn);
        folders()->selectClassification(0);
    }

    QListView* types() { return child<QListView>("listView_ColumnType"); }
    QListView* thicknesses() { return child<QListView>("listView_jchd"); }
    QTableView* table() { return child<QTableView>(); }
    TDRColumnEditClassifyWidget* panel() { return child<TDRColumnEditClassifyWidget>(); }
    TDRColumnCalcClassficationWidget* folders() { return panel()->calcClassificationWidget(); }
    TDRSetLocationHoopBarCountContainer* store()
    {
        return GetTDRProjectExtra(service())->getTDRSetLocationHoopBarCountContainer();
    }

    /// That text of each card.
    static QString cards(QListView* view, QString (TDRClassifyGroupData::*text)() const)
    {
        // The caller names the getter, for instance &TDRClassifyGroupData::bottomLeft, so one loop
        // reads whichever text of a card a test wants. The model's data is the pointer to the
        // group itself.
        QStringList texts;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            texts << (view->model()->index(row, 0).data().value<TDRClassifyGroupData*>()->*text)();
        return texts.join(' ');
    }

    // Reads the model and not the view, so the location is repeated in each row even where the
    // view draws one cell across several. The trim removes the blank that an empty remark, the
    // last cell, would leave at the end.
    QStringList rows()
    {
        QStringList lines;
        const QAbstractItemModel* model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            lines << cells.join(' ').trimmed();
        }
        return lines;
    }

    // Types into the table's real editor, so what the editor refuses never reaches the model. The
    // editor has to be opened first, since indexWidget() gives null for a cell that has none, and
    // Return commits the text.
    void edit(int column, const QString& text, int row = 0)
    {
        const QModelIndex index = table()->model()->index(row, column);
        table()->edit(index);
        QWidget* editor = table()->indexWidget(index);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }

    // Gives each setting as spacing:inside,top, such as "100/200:2,0". A column without settings
    // gives an empty string, which the tests use to show that nothing was stored for it.
    QString stored(const IHXVElementDrawObj* edo)
    {
        QStringList texts;
        for (const auto& setting : store()->getLocationHoopBarList(edo->id()))
            texts << setting.getSpace() + ':' + setting.getOuterHoopBaseInside() + ','
                         + setting.getOuterHoopBaseTop();
        return texts.join(' ');
    }

    QString pictureOf(int tile)
    {
        return QFileInfo(panel()->currentGroup()->items().at(tile)->filePathOfPic()).baseName();
    }
};

TEST_F(HoopWindowTest, SortsColumnsIntoTypesAndThicknesses)
{
    // A count of -1 takes all bars, because mid(0, -1) runs to the end of the list. So one column
    // gets a single changed bar here and two others get all of theirs changed.
    const auto root = [](const IHXVElementDrawObj* edo, int count) {
        for (ITDRColumnStraightBar* bar :
             TDRColumnStraightBarManager::instance()->findByOwnerId(edo->id()).mid(0, count)) {
            bar->below().setTopBend(true);
            bar->below().disconnectUp();
            bar->setDowelBar(true);
        }
    };
    service()->state()->setCurrentFloor(storey(2));
    root(column(kInner, 2), 1);
    root(column(kCorner, 2), -1);
    root(column(kOnDeepRaft, 2), -1);
    load(objects(TElementType::Column));
    // The six cards add up to the 24 columns of the storey: 3 + 17 + 1 + 1 + 1 + 1.
    EXPECT_EQ(cards(types(), &TDRClassifyGroupData::bottomLeft), "3 17 1 1 1 1");
    EXPECT_FALSE(thicknesses()->isVisible());
    EXPECT_THAT(rows(), ElementsAre());
    folders()->selectClassification(0);
    EXPECT_THAT(rows(), ElementsAre("定位 100/200 0 0 0 0 0 0"));
    screenshot(toolWindow(), "hoops-section");

    // The button lets the same window take a new set of columns. Those of storey 1 all land in the
    // fourth type, and its two thicknesses share them out as 20 + 4 = 24.
    click("btnSelect");
    service()->state()->setCurrentFloor(storey(1));
    pickAll();
    EXPECT_EQ(cards(types(), &TDRClassifyGroupData::bottomLeft), "0 0 0 24 0 0");
    clickRow(types(), RootedOnNoColumn);
    EXPECT_TRUE(thicknesses()->isVisible());
    EXPECT_EQ(cards(thicknesses(), &TDRClassifyGroupData::topLeft), "1500 1800");
    EXPECT_EQ(cards(thicknesses(), &TDRClassifyGroupData::bottomLeft), "20 4");
}

TEST_F(HoopWindowTest, AnEditIsSavedForTheSelectedTilesOrElseTheFolder)
{
    // Two spacings in one hoop text make two rows for this column, 150 and then 100/200, and the
    // location cell spans both.
    column(kCorner)->element()->properties()->setString(u"HoopBar", "C10@100/200(4*4)+C8@150", Notify);
    loadAndChoose({column(kCorner), column(kInner)});
    EXPECT_EQ(table()->rowSpan(0, 0), 2);

    // No tile is selected, so the count goes to both columns of the folder, and to row 1 only,
    // which is 100/200. The whole edit makes a single entry in the log.
    edit(OuterInside, "2", 1);
    EXPECT_EQ(stored(column(kCorner)), "100/200:2,0");
    EXPECT_EQ(stored(column(kInner)), "100/200:2,0");
    EXPECT_EQ(history()->undoText(), "撤消 指定设置 的操作");

    clickRow(panel()->itemsView(), 1);
    // 30001 is not accepted, so the log still has its one entry. The zero and the remark of blanks
    // then leave nothing stored for this column, and its picture goes back to the plain one.
    edit(OuterInside, "30001");
    EXPECT_EQ(history()->undoCount(), 1);
    edit(OuterInside, "0");
    edit(Remark, "  ");
    EXPECT_EQ(stored(column(kInner)), "");
    EXPECT_EQ(pictureOf(0) + pictureOf(1), "FoundationColumn");
    column(kCorner)->setLocked(true);
    EXPECT_EQ(pictureOf(0), "Foundation_Lock");

    // With the whole folder shown again the two columns disagree on the inside count, 2 against 0,
    // and a cell whose columns disagree shows "?".
    folders()->selectClassification(0);
    EXPECT_THAT(rows(), ElementsAre("基础定位 150 0 0 0 0 0 0", "基础定位 100/200 ? 0 0 0 0 0 ?"));
    screenshot(toolWindow(), "hoops-foundation");

    saveAndReopen();
    EXPECT_EQ(stored(column(kCorner)), "100/200:2,0");
}

TEST_F(HoopWindowTest, UndoKeepsThePlace)
{
    loadAndChoose(objects(TElementType::Column));
    clickRow(thicknesses(), 1);
    folders()->selectClassification(0);
    edit(OuterTop, "1");
    clickRow(panel()->itemsView(), 2);
    edit(OuterTop, "5");

    // Takes back only the 5 of the one tile, so the cell shows the folder's 1 again. The thickness
    // and the selected tile must survive the refresh that follows an undo.
    undo();
    EXPECT_EQ(thicknesses()->currentIndex().row(), 1);
    ASSERT_EQ(panel()->selectedIndexes().size(), 1);
    EXPECT_EQ(panel()->selectedIndexes().first().row(), 2);
    EXPECT_THAT(rows(), ElementsAre("基础定位 100/200 0 1 0 0 0 0"));
    redo();
    EXPECT_THAT(rows(), ElementsAre("基础定位 100/200 0 5 0 0 0 0"));

    // The thickness row goes with its columns.
    for (IHXVElementDrawObj* edo : liveEdosOf(service(), panel()->currentGroup()))
        service()->model()->drawObjManager()->remove(edo);
    // The removal was not logged, so this undo takes back an edit and the four columns stay gone:
    // 24 - 4 = 20. Their thickness row has gone too, so row 0 is now the current one.
    undo();
    EXPECT_EQ(cards(types(), &TDRClassifyGroupData::bottomLeft), "0 0 0 20 0 0");
    EXPECT_EQ(thicknesses()->currentIndex().row(), 0);
    EXPECT_THAT(rows(), ElementsAre("基础定位 100/200 0 0 0 0 0 0"));
}

TEST_F(HoopWindowTest, AddedColumnsAreTheOnesListedAndSaved)
{
    IHXVElementDrawObj* rejected = column(kOnDeepRaft);
    // The 9 marks this column: if it were taken into the folder, the later edit would overwrite
    // it.
    store()->create(rejected->id(), "100/200", "9", "0", "0", "0", "0", "0", {});
    column(kStopsEarly)->properties()->setString(u"ColumnHoopClassification", "中柱", Notify);
    loadAndChoose({column(kStopsEarly), column(kInner), column(kCorner), rejected});
    settle();

    ASSERT_TRUE(chooseFromMenu(folders()->findChildren<TDRColumnDirButton*>().last(), "添加柱"));
    EXPECT_NE(column(kInner)->properties()->intValue(u"FillColor"), 0);
    escape();
    // Picking now adds to the folder: the column takes over the folder's name and loses its fill
    // colour. The table then stands for the added column alone, so the edit leaves the column that
    // was in the folder before without a setting.
    click("btnSelect");
    pick({column(kInner), rejected});
    EXPECT_EQ(column(kInner)->properties()->intValue(u"FillColor"), 0);
    EXPECT_EQ(column(kInner)->properties()->stringValue(u"ColumnHoopClassification"), "中柱");
    EXPECT_THAT(rows(), ElementsAre("基础定位 100/200 0 0 0 0 0 0"));

    edit(OuterInside, "4");
    EXPECT_EQ(stored(column(kInner)), "100/200:4,0");
    EXPECT_EQ(stored(column(kStopsEarly)), "");
    EXPECT_EQ(stored(rejected), "100/200:9,0");
}

TEST_F(HoopWindowTest, LoadingKeepsTheSettingsOfSpacingsThatAreGoneForAnUndo)
{
    IHXVProperties* element = column(kCorner)->element()->properties();
    const QString hoops = element->stringValue(u"HoopBar");
    element->setString(u"HoopBar", "C10@100/200(4*4)+C8@150", Notify);
    store()->create(column(kCorner)->id(), "150", "1", "0", "0", "0", "0", "0", {});
    store()->create(column(kCorner)->id(), "100/200", "2", "0", "0", "0", "0", "0", {});
    // Only the return to the earlier hoops is logged. The undo below therefore brings back the
    // spacing 150, while the two settings, created before the entry, are not touched by it.
    service()->commandLog()->beginEntry();
    element->setString(u"HoopBar", hoops, Notify);
    service()->commandLog()->endEntry("撤消 箍筋", "恢复 箍筋");

    loadAndChoose({column(kCorner)});
    EXPECT_THAT(rows(), ElementsAre("基础定位 100/200 2 0 0 0 0 0"));
    // The table leaves out the spacing 150, but loading must not delete its setting, or the undo
    // would bring the row back with a count of 0 instead of 1.
    EXPECT_EQ(stored(column(kCorner)), "150:1,0 100/200:2,0");
    undo();
    EXPECT_THAT(rows(), ElementsAre("基础定位 150 1 0 0 0 0 0", "基础定位 100/200 2 0 0 0 0 0"));
}

TEST_F(HoopWindowTest, AnUnmarkedColumnClosesTheWindow)
{
    // One unmarked column is enough to refuse both, although the other one is marked.
    TDRColumnStraightBarAutoMarkOperation::clearMark({column(kInner)});
    load({column(kCorner), column(kInner)});
    EXPECT_THAT(user.takeSeen(), ElementsAre("有1个柱的纵筋未完全标记，请先标记"));
    EXPECT_FALSE(toolWindow());
    EXPECT_TRUE(window().findChild<QWidget*>("DockElementList")->isEnabled());
}

TEST_F(HoopWindowTest, KeepsIdsBeyond32BitsAndBearsAMissingSection)
{
    // The low 32 bits of 2^40 are all zero, so an id cut to an int anywhere on the way would come
    // out as 0.
    constexpr qint64 kLargeId = Q_INT64_C(1) << 40;
    host::ModelBuilder builder(service()->model());
    const IHXVElementDrawObj* large =
        builder.addColumn(column(kInner)->element(), {-6000, 0}, {{u"ID", kLargeId}});
    EXPECT_EQ(readColumnHoopSpecs(large).at(0).columnId, kLargeId);

    // This element has hoops but no section width or height, and reading it must give an empty
    // list instead of failing.
    const IHXVElement* bare =
        builder.addElement(storey(1), TElementType::Column, "KZ9", {{u"HoopBar", "C8@100"}});
    EXPECT_TRUE(readColumnHoopSpecs(builder.addColumn(bare, {-9000, 0})).empty());
}

} // namespace
