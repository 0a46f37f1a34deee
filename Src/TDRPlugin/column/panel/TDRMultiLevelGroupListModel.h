#pragma once

#include "TDRGroupColumnListModel.h"

/// Tiles grouped on two levels. A separator records whether the upper one changes.
class TDRMultiLevelGroupListModel : public TDRGroupColumnListModel
{
    Q_OBJECT

public:
    using TDRGroupColumnListModel::TDRGroupColumnListModel;

protected:
    bool parentGroupChanges(const TDRGroupClassifyItemData& a,
                            const TDRGroupClassifyItemData& b) const override
    {
        return a.m_nParentGroupIndex != b.m_nParentGroupIndex;
    }
};
