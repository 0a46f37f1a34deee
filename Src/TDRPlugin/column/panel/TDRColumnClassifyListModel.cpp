#include "TDRColumnClassifyListModel.h"

TDRColumnClassifyListModel::TDRColumnClassifyListModel(QObject* parent)
    : RecordListModel(parent)
{
}

void TDRColumnClassifyListModel::setGroups(std::vector<TDRClassifyGroupData*>* groups)
{
    const ModelReset reset(this);
    m_pGroups = groups;
}

QVariant TDRColumnClassifyListModel::data(const QModelIndex& index, int role) const
{
    if (!hasRecord(index))
        return {};

    TDRClassifyGroupData* group = (*m_pGroups)[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QVariant::fromValue(group);
    case BottomLeftRole:
        return group->bottomLeft();
    case BottomRightRole:
        return group->bottomRight();
    case TopLeftRole:
        return group->topLeft();
    case TopRightRole:
        return group->topRight();
    default:
        return {};
    }
}
