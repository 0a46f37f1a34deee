#pragma once

#include "TDRColumnListModel.h"
#include "TDRGroupClassifyItemData.h"

#include <deque>

/// Tiles with a separator row between sub-groups. It shows a copy of the group, whose tiles must all be
/// TDRGroupClassifyItemData, with those of one sub-group standing together.
class TDRGroupColumnListModel : public TDRColumnListModel
{
    Q_OBJECT

public:
    using TDRColumnListModel::TDRColumnListModel;

    void setGroup(TDRClassifyGroupData* group) override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Its width sizes the separators.
    QWidget* m_pView = nullptr;

protected:
    /// Whether a new upper-level group starts with the second of two neighbours.
    virtual bool parentGroupChanges(const TDRGroupClassifyItemData&, const TDRGroupClassifyItemData&) const
    {
        return false;
    }

private:
    void insertGroupSeparators(TDRClassifyGroupData* group);
    TDRGroupClassifyItemData* groupedTile(const QModelIndex& index) const;

    std::unique_ptr<TDRClassifyGroupData> m_copy;
    std::deque<TDRGroupClassifyItemData> m_separators;
};
