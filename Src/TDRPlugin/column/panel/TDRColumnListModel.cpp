/*
 * Serves the tiles of a borrowed group to a view, one row per tile. setGroup() swaps the group
 * inside a model reset, and recordCount() and tile() then read it directly, with no copy of the
 * rows. data() hands out the tile pointer itself for the display role and single texts for the
 * other roles.
 */
#include "TDRColumnListModel.h"

TDRColumnListModel::TDRColumnListModel(QObject* parent)
    : RecordListModel(parent)
{
}

void TDRColumnListModel::setGroup(TDRClassifyGroupData* group)
{
    // Must stand before the assignment, so that the group changes while the reset is open.
    const ModelReset reset(this);
    m_pGroup = group;
}

QVariant TDRColumnListModel::data(const QModelIndex& index, int role) const
{
    TDRClassifyItemData* item = tile(index);
    if (!item)
        return {};

    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // tileAt() unwraps this pointer again, which is how the delegates get at the tile.
        return QVariant::fromValue(item);
    case Qt::BackgroundRole:
        return QColor(Qt::white);
    case EdoIdRole:
        return item->edoId();
    case BottomLeftRole:
        return item->bottomLeft();
    case BottomRightRole:
        return item->bottomRight();
    case TopRightOfPicRole:
        return item->topRightOfPic();
    case TopLeftOfPicRole:
        return item->topLeftOfPic();
    case BottomLeftOfPicRole:
        return item->bottomLeftOfPic();
    case BottomRightOfPicRole:
        return item->bottomRightOfPic();
    case EdoNameRole:
        return tileNameText(item, edoOfTile(m_pGroup->service(), item));
    case CodeNumberRole:
        return tileNumberText(edoOfTile(m_pGroup->service(), item));
    default:
        return {};
    }
}

int TDRColumnListModel::recordCount() const
{
    return m_pGroup ? int(m_pGroup->items().size()) : 0;
}

TDRClassifyItemData* TDRColumnListModel::tile(const QModelIndex& index) const
{
    // Without a group recordCount() is 0, so the row test also keeps the null group from being
    // dereferenced.
    return hasRecord(index) ? m_pGroup->items()[index.row()] : nullptr;
}
