/*
 * Supplies the parts of a flat list model that do not depend on the record type, and counts nested
 * resets, so that an inner endReset() going from 2 to 1 signals nothing.
 */
#include "RecordListModel.h"

void RecordListModel::beginReset()
{
    if (m_resetDepth++ == 0)
        beginResetModel();
}

void RecordListModel::endReset()
{
    Q_ASSERT(m_resetDepth > 0);
    if (--m_resetDepth == 0)
        endResetModel();
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : recordCount();
}

QVariant RecordListModel::headerData(int, Qt::Orientation, int) const
{
    return {};
}

Qt::ItemFlags RecordListModel::flags(const QModelIndex& index) const
{
    return hasRecord(index) ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}
