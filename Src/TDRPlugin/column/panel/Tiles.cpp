/*
 * Answers the shared questions about a tile: which object it stands for and which captions it
 * shows.
 */
#include "Tiles.h"

#include "common/SplitNumber.h"

TDRClassifyItemData* tileAt(const QModelIndex& index)
{
    return index.data().value<TDRClassifyItemData*>();
}

IHXVElementDrawObj* edoOfTile(const IHXVService* service, const TDRClassifyItemData* tile)
{
    // Looked up by id at each call, so an object that has left the model gives null and not a
    // stale pointer.
    return service && tile ? service->model()->drawObjManager()->findById(tile->edoId()) : nullptr;
}

QList<IHXVElementDrawObj*> liveEdosOf(const IHXVService* service, const TDRClassifyGroupData* group)
{
    QList<IHXVElementDrawObj*> edos;
    for (const TDRClassifyItemData* tile : group->items()) {
        if (IHXVElementDrawObj* edo = edoOfTile(service, tile))
            edos.append(edo);
    }
    return edos;
}

QString tileNameText(const TDRClassifyItemData* tile, const IHXVElementDrawObj* edo)
{
    return edo ? tile->edoName() : tile->edoName() + QStringLiteral("[已删除]");
}

QString tileNumberText(IHXVElementDrawObj* edo)
{
    // A missing object and an empty number end in the same caption.
    const QString number = edo ? edo->properties()->stringValue(SplitNumber::kWhole) : QString();
    return number.isEmpty() ? QStringLiteral("未编号") : number;
}
