/*
 * Creates the tile for a drawing object, filled from its id and its element's name.
 */
#include "TDRGroupClassifyItemData.h"

#include "host/ZNModel.h"

TDRGroupClassifyItemData* innerCreateGroupClassifyItemData(IHXVElementDrawObj* edo, int groupIndex)
{
    auto* item = new TDRGroupClassifyItemData;
    initClassifyItemData(item, edo->id(), edo->element()->name(),
                         QStringLiteral(":/PluginRes/images/Column.png"));
    // An index below 0 would turn the tile into a separator.
    item->m_nGroupIndex = groupIndex;
    return item;
}
