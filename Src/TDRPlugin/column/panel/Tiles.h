#pragma once

// What the models, delegates and panels all ask about a tile.

#include "host/HXVService.h"
#include "host/TDRClassifyData.h"

#include <QModelIndex>

/// The data roles of the tile models. The display and edit roles give the TDRClassifyItemData*.
enum TDRColumnItemRole {
    EdoIdRole = 3000,
    BottomLeftRole,
    BottomRightRole,
    TopRightOfPicRole,
    TopLeftOfPicRole,
    BottomLeftOfPicRole,
    BottomRightOfPicRole,
    EdoNameRole,
    CodeNumberRole,
    SeparatorWidthRole = 6677,
};

/// How much narrower than its view a separator row is.
constexpr int kSeparatorInset = 50;

/// Null when the index shows no tile.
TDRClassifyItemData* tileAt(const QModelIndex& index);
/// Null without a service or a tile, and when the object has left the model.
IHXVElementDrawObj* edoOfTile(const IHXVService* service, const TDRClassifyItemData* tile);
/// The objects of the group that are still in the model, in the order of their tiles.
QList<IHXVElementDrawObj*> liveEdosOf(const IHXVService* service, const TDRClassifyGroupData* group);

// The two captions of a tile. `edo` is null for an object that is gone.
QString tileNameText(const TDRClassifyItemData* tile, const IHXVElementDrawObj* edo);
QString tileNumberText(IHXVElementDrawObj* edo);
