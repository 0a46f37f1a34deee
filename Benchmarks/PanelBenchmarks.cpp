/*
 * Times the column panel by itself, without the command that normally shows it: first building it
 * and opening a full folder, then dragging all tiles from one folder to another. Folders ties the
 * classification, the tile model and the panel together. The drag is played by sending the enter
 * and drop events straight to the folder's button.
 */
#include "Bench.h"
#include "column/panel/TDRColumnDirButton.h"
#include "column/panel/TDRColumnDragListModel.h"
#include "column/panel/TDRColumnEditClassifyWidget.h"
#include "column/panel/TDRColumnHoopHelper.h"

#include <QApplication>
#include <QDropEvent>

namespace bench {
namespace {

/// A panel with an empty folder under one that holds every column of the floor.
struct Folders
{
    explicit Folders(IHXVService* service)
        : set(service)
    {
        TDRClassifyGroupData* group = set.calcCalssificationByName("A", true);
        for (IHXVElementDrawObj* column :
             service->state()->currentFloor()->drawObjs({TElementType::Column})) {
            group->items().push_back(
                innerCreateClassifyItemData(column, TDRColumnHoopHelper::columnIconPath(service, column)));
        }
        set.addCalcClassification("B");
        panel.setService(service);
        panel.setItemListModel(&tiles);
        panel.calcClassificationWidget()->setCalcClassification(&set);
        panel.show();
    }

    void openFolder(int index)
    {
        panel.calcClassificationWidget()->selectClassification(index);
        settle();
    }

    // The panel holds pointers to the set and the tiles. Being declared last, it is destroyed
    // first, while both still exist.
    TDRCalcClassification set;
    TDRColumnDragListModel tiles;
    TDRColumnEditClassifyWidget panel{nullptr, true};
};

void showAndSortTiles(benchmark::State& state, Size size)
{
    IHXVService* service = open(size);
    // Each iteration builds and destroys a whole panel, and both are part of the time.
    for (auto _ : state)
        Folders(service).openFolder(0);
}

void moveTilesToFolder(benchmark::State& state, Size size)
{
    Folders folders(open(size));
    int source = 0;
    for (auto _ : state) {
        untimed(state, [&] { folders.openFolder(source); });
        // After the flip, source is the index of the folder that is not open, hence the drop
        // target, and it is the folder to open next round. The tiles go from 0 to 1, then from 1
        // to 0, so there is always a full folder to drag from.
        source = 1 - source;
        QWidget* target = folders.panel.findChildren<TDRColumnDirButton*>().at(source);

        folders.panel.itemsView()->selectAll();
        // The events only point to the payload, so it has to live until both are sent.
        const std::unique_ptr<QMimeData> payload(folders.tiles.mimeData(folders.panel.selectedIndexes()));
        QDragEnterEvent enter({}, Qt::CopyAction, payload.get(), Qt::LeftButton, {});
        QDropEvent drop({}, Qt::CopyAction, payload.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QApplication::sendEvent(target, &drop);
        settle();
        // The model shows the open folder, which must be empty once all its tiles have gone to the
        // other.
        if (folders.tiles.rowCount() != 0)
            state.SkipWithError("The tiles did not move.");
    }
}

const Case kShowAndSortTiles("ShowAndSortTiles", kOneFloor, showAndSortTiles);
const Case kMoveTilesToFolder("MoveTilesToFolder", kOneFloor, moveTilesToFolder);

} // namespace
} // namespace bench
