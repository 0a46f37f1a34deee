/*
 * Shows a group with separator rows put between its sub-groups. setGroup() works on a copy, so the
 * caller's list gets no extra rows, and the separators themselves live in m_separators.
 */
#include "TDRGroupColumnListModel.h"

void TDRGroupColumnListModel::setGroup(TDRClassifyGroupData* group)
{
    // Opened first, because the base class still points to the old copy while that copy is
    // replaced.
    const ModelReset reset(this);
    m_copy = group ? std::make_unique<TDRClassifyGroupData>(*group) : nullptr;
    m_separators.clear();
    if (m_copy)
        insertGroupSeparators(m_copy.get());
    TDRColumnListModel::setGroup(m_copy.get());
}

void TDRGroupColumnListModel::insertGroupSeparators(TDRClassifyGroupData* group)
{
    std::vector<TDRClassifyItemData*> rows;
    const TDRGroupClassifyItemData* previous = nullptr;
    for (TDRClassifyItemData* item : group->items()) {
        const auto* next = static_cast<TDRGroupClassifyItemData*>(item);
        // Compares each tile with the one before it, so none stands before the first or after the
        // last. Tiles with the indexes 0, 0, 1 under one parent become four rows, with the
        // separator third.
        if (previous && !previous->isSeparator()) {
            const bool newParent = parentGroupChanges(*previous, *next);
            if (newParent || previous->m_nGroupIndex != next->m_nGroupIndex) {
                // Growing a deque at its end leaves its elements in place, so the pointers already
                // stored in rows stay valid.
                TDRGroupClassifyItemData& separator = m_separators.emplace_back();
                separator.m_nSeparatorWidth =
                    (m_pView ? m_pView->width() : previous->m_nSeparatorWidth) - kSeparatorInset;
                if (newParent)
                    separator.m_nParentGroupIndex = TDRGroupClassifyItemData::kParentGroupChanges;
                rows.push_back(&separator);
            }
        }
        rows.push_back(item);
        previous = next;
    }
    group->items() = std::move(rows);
}

QVariant TDRGroupColumnListModel::data(const QModelIndex& index, int role) const
{
    const TDRGroupClassifyItemData* item = groupedTile(index);
    // An empty background replaces the white that the base model would give.
    if (!item || role == Qt::BackgroundRole)
        return {};
    return role == SeparatorWidthRole ? item->m_nSeparatorWidth : TDRColumnListModel::data(index, role);
}

bool TDRGroupColumnListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TDRGroupClassifyItemData* item = groupedTile(index);
    if (!item || role != SeparatorWidthRole)
        return false;
    // No signal: the width is set by a view that is about to lay out its rows anyway.
    item->m_nSeparatorWidth = value.toInt();
    return true;
}

Qt::ItemFlags TDRGroupColumnListModel::flags(const QModelIndex& index) const
{
    const TDRGroupClassifyItemData* item = groupedTile(index);
    // Without flags a separator can be neither selected nor dragged.
    return item && !item->isSeparator() ? TDRColumnListModel::flags(index) : Qt::NoItemFlags;
}

TDRGroupClassifyItemData* TDRGroupColumnListModel::groupedTile(const QModelIndex& index) const
{
    return static_cast<TDRGroupClassifyItemData*>(tile(index));
}
