/*
 * Opens the project on storey 1 with columns as the current element type, and gives the query
 * tests their access to the two lists of the tool window. A test runs a query to fill the card
 * list, opens a card, and then finds that card's columns in the tile list. Tiles are looked up by
 * the column's id among those now shown, so the right card must be open first.
 */
#pragma once

#include "column/ColumnTest.h"
#include "column/PanelTest.h"
#include "column/panel/TDRMultiSelectListView.h"
#include "common/Guards.h"

namespace test {

/// Works the panel of the shown column query, on the showcase.
class ColumnQueryTest : public ColumnTest
{
protected:
    struct Lists : PanelTest
    {
        using PanelTest::centerOf;
        using PanelTest::clickRows;
        using PanelTest::fromMenu;
        using PanelTest::rows;
    };

    // The column here shares its element with the one at kInner, so renaming one renames both.
    static constexpr QPointF kOtherInner{12000, 6000};

    ColumnQueryTest()
    {
        open();
        goTo(1);
        service()->state()->setCurrentElementType(TElementType::Column);
    }

    void goTo(int storeyNumber) { service()->state()->setCurrentFloor(storey(storeyNumber)); }

    QListView* cardList() { return toolWindow()->findChild<QListView*>("m_pClassifyView"); }
    QListView* tileList() { return toolWindow()->findChild<QListView*>("m_pColumnsView"); }

    /// The name and the bottom texts of each card.
    QStringList cards()
    {
        QStringList texts;
        for (int row = 0; row < cardList()->model()->rowCount(); ++row) {
            const auto* group = cardList()->model()->index(row, 0).data().value<TDRClassifyGroupData*>();
            texts << QStringList{group->topLeft(), group->bottomLeft(), group->bottomRight()}
                         .join(' ')
                         .trimmed();
        }
        return texts;
    }
    void openCard(int row) { Lists::clickRows(cardList(), {row}); }
    QString tileNames() { return Lists::rows(*tileList()->model()); }

    // Gives -1 for a column without a tile on the open card: match() then finds nothing, and
    // value(0) is an invalid index.
    int rowOf(const IHXVElementDrawObj* edo)
    {
        const QAbstractItemModel* model = tileList()->model();
        return model->match(model->index(0, 0), EdoIdRole, edo->id(), 1, Qt::MatchExactly).value(0).row();
    }
    TDRClassifyItemData tileOf(const IHXVElementDrawObj* edo)
    {
        const TDRClassifyItemData* tile = tileAt(tileList()->model()->index(rowOf(edo), 0));
        return tile ? *tile : TDRClassifyItemData();
    }
    /// The name of the picture, which must exist.
    QString pictureOf(const IHXVElementDrawObj* edo)
    {
        const QFileInfo file(tileOf(edo).filePathOfPic());
        EXPECT_TRUE(file.exists()) << file.filePath();
        return file.baseName();
    }

    void clickTiles(const QList<IHXVElementDrawObj*>& edos)
    {
        std::vector<int> rows;
        for (const IHXVElementDrawObj* edo : edos)
            rows.push_back(rowOf(edo));
        Lists::clickRows(tileList(), rows);
    }
    QStringList fromMenu(const QString& entry = {}) { return Lists::fromMenu(tileList(), entry); }

    void remove(IHXVElementDrawObj* edo)
    {
        // Lives until the end of the scope and so spans the removal, which lets one undo() bring
        // the column back.
        const UndoEntry entry({"undo", "redo"});
        service()->model()->drawObjManager()->remove(edo);
    }
};

} // namespace test
