#pragma once

#include "TDRColumnListModel.h"

/// Tiles that can be dragged onto a folder.
class TDRColumnDragListModel : public TDRColumnListModel
{
    Q_OBJECT

public:
    using TDRColumnListModel::TDRColumnListModel;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
};
