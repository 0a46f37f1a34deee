/*
 * Drives the folder panel for column classifications with real clicks, menus, keys and drop
 * events. Each folder lists its columns as tiles, and the name of the folder is also stored as a
 * property of each column. The tests therefore compare three things: the tiles of the open folder,
 * the stored names, and the count a folder button carries as its object name. The list of names is
 * shared with the classification set, so added, renamed and deleted folders show up there.
 */
#include "PanelTest.h"
#include "column/panel/TDRColumnDirButton.h"
#include "column/panel/TDRColumnDragListModel.h"
#include "column/panel/TDRColumnEditClassifyWidget.h"
#include "common/HostUtils.h"

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// KZ1 to KZ4 are in the folder A, which is open; KZ5 and KZ6 are in B.
class FoldersTest : public PanelTest
{
protected:
    // Fills the set before the panel gets it, with the same folder name in the column's property
    // and in the set. The second argument of the lookup creates a folder on first use. The final
    // click opens A, which most tests take for granted.
    FoldersTest()
    {
        for (int i = 0; i < columns.size(); ++i) {
            const QString name = i < 4 ? "A" : "B";
            columns[i]->properties()->setString(u"CalcClassification", name, Notify);
            set->calcCalssificationByName(name, true)
                ->items()
                .push_back(innerCreateClassifyItemData(columns[i], ":/PluginRes/images/Column.png"));
        }
        set->setTempClassificationNames(&names);
        watch(&tiles);
        panel.setTitle("业务分类");
        panel.setService(service());
        panel.setItemListModel(&tiles);
        folders->setCalcClassification(set.get());
        panel.resize(700, 520);
        panel.show();
        QTest::mouseClick(folder(0), Qt::LeftButton);
    }

    // Looks the button up anew on each call, after pending events have run, because the panel may
    // have rebuilt its buttons. An index past the end gives null.
    TDRColumnDirButton* folder(int index)
    {
        settle();
        return panel.findChildren<TDRColumnDirButton*>().value(index);
    }

    // Sends the enter and drop events itself, with the payload the model makes for the selected
    // tiles, so no real drag loop has to run. The drop only follows when the folder has accepted
    // the payload.
    void dragRows(const std::vector<int>& rows, int folderIndex)
    {
        QWidget* target = folder(folderIndex);
        clickRows(panel.itemsView(), rows);
        const std::unique_ptr<QMimeData> payload(tiles.mimeData(panel.selectedIndexes()));
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, payload.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop({5, 5}, Qt::CopyAction, payload.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
    }

    /// The classification of each column, in one word.
    QString stored() const
    {
        QString word;
        for (IHXVElementDrawObj* column : columns)
            word += column->properties()->stringValue(u"CalcClassification");
        return word;
    }

    // The order of these members matters: the panel is destroyed before the tiles, the set and the
    // names it works on.
    QStringList names;
    std::unique_ptr<TDRCalcClassification> set = std::make_unique<TDRCalcClassification>(service());
    TDRColumnDragListModel tiles;
    TDRColumnEditClassifyWidget panel{nullptr, true};
    // Belongs to the panel and so has to be declared after it.
    TDRColumnCalcClassficationWidget* folders = panel.calcClassificationWidget();
};

TEST_F(FoldersTest, FoldersAndTilesAreDrawnAtThePixelRatioOfTheirSurface)
{
    // The tests' screen has a ratio other than 1.
    const qreal ratio = panel.devicePixelRatioF();
    ASSERT_NE(ratio, 1.0);
    int pictures = 0;
    for (const QLabel* label : folder(0)->findChildren<QLabel*>()) {
        if (const QPixmap picture = label->pixmap(Qt::ReturnByValue); !picture.isNull()) {
            EXPECT_EQ(picture.devicePixelRatio(), ratio);
            // The label's size is in logical pixels, so the picture needs that size times the
            // ratio to be sharp.
            EXPECT_EQ(picture.size(), label->size() * ratio);
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0);

    QAbstractItemView* view = panel.itemsView();
    // The painter's surface decides, not the widget: both ratios are tried on the same view.
    for (const qreal surface : {1.5, 2.0}) {
        PaintRecorder recorder(view->viewport()->size(), surface);
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        const QModelIndex tile = view->model()->index(0, 0);
        option.rect = view->visualRect(tile);
        view->itemDelegate(tile)->paint(&recorder.painter(), option, tile);
        // Without a recorded picture the loop below would pass without checking anything.
        ASSERT_FALSE(recorder.pictures.isEmpty()) << surface;
        for (const QPixmap& picture : recorder.pictures)
            EXPECT_EQ(picture.devicePixelRatio(), surface);
    }
}

TEST_F(FoldersTest, DroppedTilesChangeTheirFolder)
{
    QList<TDRClassifyItemData*> lastHeard;
    panel.setSelectionChangedFunc([&] { lastHeard = panel.selectedItems(); });
    clickRows(panel.itemsView(), {3, 1});
    // The selected items come in the order of the rows, although row 3 was clicked first.
    EXPECT_THAT(lastHeard, ElementsAre(set->item(0)->items()[1], set->item(0)->items()[3]));
    screenshot(&panel, "panel-folders");

    dragRows({2, 0}, 1);
    EXPECT_EQ(rows(tiles), "KZ2 KZ4");
    EXPECT_EQ(stored(), "BABABB");
    // B had two tiles and got two more.
    EXPECT_EQ(folder(1)->objectName(), "4");
    EXPECT_THAT(lastHeard, IsEmpty());
    // The host selection keeps the order of the clicks, unlike the item list above.
    EXPECT_THAT(hostSelection(), ElementsAre(columns[2], columns[0]));
    EXPECT_EQ(history()->undoText(), "撤销 修改柱分类 的操作");
    undo();
    // Undo restores the stored names only. KZ1 and KZ3 stay listed in B, as the last part of the
    // test shows.
    EXPECT_EQ(stored(), "AAAABB");

    // Onto their own folder nothing moves, and the tile of a deleted column is dropped.
    clickRows(panel.itemsView(), {0, 1});
    dragRows({0, 1}, 0);
    EXPECT_EQ(rows(tiles), "KZ2 KZ4");
    EXPECT_THAT(hostSelection(), testing::Not(testing::Contains(columns[1])));
    service()->model()->drawObjManager()->remove(columns[3]);
    // Row 1 is KZ4, whose column has just been removed: its tile leaves A without arriving in B.
    dragRows({1}, 1);
    QTest::mouseClick(folder(1), Qt::LeftButton);
    EXPECT_EQ(rows(tiles), "KZ1 KZ3 KZ5 KZ6");
    EXPECT_EQ(folder(0)->objectName(), "1");
}

TEST_F(FoldersTest, PickedColumnsJoinTheFolderThatAskedForThem)
{
    bool picking = false;
    // Stands in for the picking in the host; the picked columns are handed over by the call
    // further down.
    folders->setAddColumnFunc([&] { picking = true; });
    panel.setUndoEnabled(false);
    fromMenu(folder(1), "添加柱");
    EXPECT_TRUE(picking);
    EXPECT_EQ(columns[0]->properties()->intValue(u"FillColor"), 255);

    // One column comes twice and KZ5 is in B already, so B grows by one tile, from 2 to 3. The
    // columns go to B, whose menu was used, even though A is the open folder.
    folders->addColumnsToCurrent({columns[1], columns[4], columns[1]});
    EXPECT_EQ(stored(), "ABAABB");
    EXPECT_EQ(rows(tiles), "KZ1 KZ3 KZ4");
    EXPECT_EQ(folder(1)->objectName(), "3");
    // With undo switched off the property is still written, but nothing is logged.
    EXPECT_EQ(history()->undoCount(), 0);
}

TEST_F(FoldersTest, Renaming)
{
    // A taken name, a blank one and Escape all put A back into the field. The accepted name comes
    // last, because the cases share one field and would otherwise start from C.
    const struct
    {
        const char* typed;
        Qt::Key key;
        const char* name;
    } cases[] = {{"B", Qt::Key_Return, "A"},
                 {"  ", Qt::Key_Return, "A"},
                 {"D", Qt::Key_Escape, "A"},
                 {" C ", Qt::Key_Enter, "C"}};
    auto* field = folder(0)->findChild<QLineEdit*>();
    for (const auto& [typed, key, name] : cases) {
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, key);
        EXPECT_EQ(field->text(), name);
    }
    EXPECT_EQ(stored(), "CCCCBB");
    // The renamed entry holds the new name and the old one, separated by a line break.
    EXPECT_THAT(names, ElementsAre("C\nA", "B"));
    // The three refused attempts leave no entry.
    EXPECT_EQ(history()->undoCount(), 1);
    EXPECT_EQ(history()->undoText(), "撤销 修改柱分类名称 的操作");
    undo();
    EXPECT_EQ(stored(), "AAAABB");
}

TEST_F(FoldersTest, ANewFolderNeedsAFreeName)
{
    // Set before the click, since the dialog is answered while it is open.
    user.onDialog = [](QDialog* dialog) {
        auto* ok = dialog->findChild<QPushButton*>();
        // Names are compared without outer blanks but with case: " B " is taken, while "b" is
        // free. The last name stays in the field and is the one confirmed, as C.
        for (const auto& [name, free] : {std::pair(" ", false), {" B ", false}, {"b", true}, {" C ", true}}) {
            dialog->findChild<QLineEdit*>()->setText(name);
            EXPECT_EQ(ok->isEnabled(), free) << name;
        }
        screenshot(dialog, "panel-name");
        ok->click();
    };
    QTest::mouseClick(panel.findChild<QPushButton*>("m_pAddButton"), Qt::LeftButton);
    EXPECT_THAT(names, ElementsAre("A", "B", "C"));
    EXPECT_EQ(folder(2)->windowTitle(), "BtnC");

    // Unlinked, choosing a folder changes the index but not the tiles: C is empty, yet the four
    // tiles of A are still shown.
    panel.setClassificationSelectLinked(false);
    folders->selectClassification(2);
    EXPECT_EQ(panel.currentIndex(), 2);
    EXPECT_EQ(tiles.rowCount(), 4);
}

TEST_F(FoldersTest, InSilentModeNoNameIsAskedForAndNoFolderAdded)
{
    bool asked = false;
    user.onDialog = [&](QDialog* dialog) {
        asked = true;
        // Closes a dialog that should not have come up, so that the test fails instead of waiting.
        dialog->reject();
    };
    setSystemOption("SilentForAll", true);
    testing::internal::CaptureStderr();
    QTest::mouseClick(panel.findChild<QPushButton*>("m_pAddButton"), Qt::LeftButton);
    settle();
    const std::string said = testing::internal::GetCapturedStderr();
    setSystemOption("SilentForAll", false);
    EXPECT_FALSE(asked);
    EXPECT_EQ(panel.classificationCount(), 2);
    EXPECT_THAT(said, testing::HasSubstr("静默模式下不能添加分类"));
}

TEST_F(FoldersTest, OnlyEmptyFoldersAreDeleted)
{
    fromMenu(folder(1), "删除分类");
    EXPECT_THAT(user.takeSeen(), ElementsAre("该分类下还有柱子，不能删除！"));
    // The refused deletion leaves A open.
    EXPECT_EQ(folders->currentIndex(), 0);

    // Runs once the last folder is gone, when the names are already empty. The panel has to let go
    // of the set before it is freed.
    folders->setEmptyFunc([&] {
        EXPECT_THAT(names, IsEmpty());
        folders->setCalcClassification(nullptr);
        set.reset();
    });
    for (int left = 2; left > 0; --left) {
        ASSERT_EQ(panel.classificationCount(), left);
        // A deletion leaves no folder open, so each round has to open one before it can empty it.
        QTest::mouseClick(folder(0), Qt::LeftButton);
        panel.itemsView()->selectAll();
        fromMenu(panel.itemsView(), "剔除");
        EXPECT_EQ(folder(0)->objectName(), "0");
        fromMenu(folder(0), "删除分类");
        EXPECT_EQ(panel.currentIndex(), -1);
        EXPECT_EQ(rows(tiles), "");
    }
    // Null only if the callback has run.
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(panel.currentGroup(), nullptr);
    EXPECT_EQ(folder(0), nullptr);
}

} // namespace
