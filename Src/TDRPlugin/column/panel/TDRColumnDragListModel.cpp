#include "TDRColumnDragListModel.h"

#include "TDRMimeData.h"

Qt::ItemFlags TDRColumnDragListModel::flags(const QModelIndex& index) const
{
    return TDRColumnListModel::flags(index).setFlag(Qt::ItemIsDragEnabled, hasRecord(index));
}

QStringList TDRColumnDragListModel::mimeTypes() const
{
    return {TDRMimeData::mimeType()};
}

QMimeData* TDRColumnDragListModel::mimeData(const QModelIndexList& indexes) const
{
    auto* payload = new TDRMimeData;
    for (const QModelIndex& index : indexes) {
        if (TDRClassifyItemData* item = tile(index))
            payload->addItem(item);
    }
    return payload;
}
