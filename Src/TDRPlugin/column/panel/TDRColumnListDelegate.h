/*
 * Declares the base tile painter, whose public entry points for a view are sizeHint() and paint().
 * The painting is split into protected virtual steps, so a subclass can change one part of a tile
 * and keep the rest. TDRGroupColumnListDelegate passes its tile rows on to these two entry points
 * and handles only the separators itself. The object behind a tile is reached through the service,
 * which is set separately from construction.
 */
#pragma once

#include "Tiles.h"

#include <QStyledItemDelegate>

/// Paints a tile: a picture with four corner texts, the name, the number and two bottom texts.
class TDRColumnListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TDRColumnListDelegate(QObject* parent = nullptr);

    // Keeps the bare pointer without taking ownership. It is null until this is called, a case
    // that edoOfTile() answers with null.
    void setService(IHXVService* service) { m_pService = service; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    // The steps of painting, in their order. A subclass may replace any of them.
    virtual void setupFont(int pixelSize, QPainter* painter) const;
    // Unlike the other draw steps it gets the option and the index, so the item's state flags are
    // at hand here.
    virtual void drawBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const;
    virtual void drawTopLeftOfPic(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const;
    virtual void drawTopRightOfPic(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const;
    virtual void drawPic(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const;
    virtual void drawPicState(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const;
    virtual void drawBottomLeftOfPic(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const;
    virtual void drawBottomRightOfPic(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const;
    virtual void drawName(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const;
    virtual void drawCodeNumber(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const;
    virtual void drawBottomLeft(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const;
    virtual void drawBottomRight(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const;

private:
    void drawPicture(QPainter* painter, const QRect& rect, const QString& path) const;

    IHXVService* m_pService = nullptr;
};
