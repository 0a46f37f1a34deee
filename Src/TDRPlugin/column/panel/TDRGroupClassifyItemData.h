#pragma once

#include "host/TDRClassifyData.h"

/// A row of a grouped list: a tile in a sub-group, or the separator between two sub-groups.
class TDRGroupClassifyItemData : public TDRClassifyItemData
{
public:
    /// The parent group index of a separator after which the upper level changes.
    static constexpr int kParentGroupChanges = -1000;

    bool isSeparator() const { return m_nGroupIndex < 0; }

    int m_nGroupIndex = -1;
    int m_nParentGroupIndex = -1;
    /// In a tile, the width of the view, for a model that has none.
    int m_nSeparatorWidth = 0;
};

/// A new tile with the picture of a column, for a group to take.
TDRGroupClassifyItemData* innerCreateGroupClassifyItemData(IHXVElementDrawObj* edo, int groupIndex);
