#pragma once

#include "RecordListModel.h"
#include "Tiles.h"

/// The tiles of one group, under the roles of TDRColumnItemRole.
class TDRColumnListModel : public RecordListModel
{
    Q_OBJECT

public:
    explicit TDRColumnListModel(QObject* parent = nullptr);

    /// The group, which may be null, must live for as long as it is shown.
    virtual void setGroup(TDRClassifyGroupData* group);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int recordCount() const override;
    /// Null when the row is out of range.
    TDRClassifyItemData* tile(const QModelIndex& index) const;

private:
    TDRClassifyGroupData* m_pGroup = nullptr;
};
