#include "TDRColumnListDelegate.h"

#include "common/Pictures.h"

#include <QPainter>

namespace {

constexpr QSize kTileSize(76, 107);
constexpr int kFontPixels = 12;
constexpr int kBottomFontPixels = 11;

bool showsNumber(const IHXVElementDrawObj* edo)
{
    const int type = edo->elementType();
    return type == TElementType::Column || type == TElementType::Beam || type == TElementType::FoundationBeam;
}

} // namespace

TDRColumnListDelegate::TDRColumnListDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QSize TDRColumnListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return tileAt(index) ? kTileSize : QStyledItemDelegate::sizeHint(option, index);
}

void TDRColumnListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    TDRClassifyItemData* item = tileAt(index);
    if (!item)
        return QStyledItemDelegate::paint(painter, option, index);

    const auto at = [&](int x, int y, int width, int height) {
        return QRect(x, y, width, height).translated(option.rect.topLeft());
    };
    drawBackground(painter, option, index);
    setupFont(kFontPixels, painter);
    drawTopLeftOfPic(painter, at(2, 2, 20, 20), item);
    drawTopRightOfPic(painter, at(54, 2, 20, 20), item);
    drawPic(painter, at(22, 7, 32, 32), item);
    drawPicState(painter, at(22, 7, 32, 32), item);
    drawBottomLeftOfPic(painter, at(2, 23, 20, 20), item);
    drawBottomRightOfPic(painter, at(54, 23, 20, 20), item);
    setupFont(kFontPixels, painter);
    drawName(painter, at(2, 42, 72, 16), item);
    setupFont(kFontPixels, painter);
    drawCodeNumber(painter, at(2, 57, 72, 30), item);
    setupFont(kBottomFontPixels, painter);
    drawBottomLeft(painter, at(2, 86, 36, 15), item);
    drawBottomRight(painter, at(38, 86, 36, 15), item);
}

void TDRColumnListDelegate::setupFont(int pixelSize, QPainter* painter) const
{
    QFont font;
    font.setPixelSize(pixelSize);
    painter->setFont(font);
}

void TDRColumnListDelegate::drawBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected))
        painter->fillRect(option.rect, option.palette.highlight());
    else if (const auto color = index.data(Qt::BackgroundRole).value<QColor>(); color.isValid())
        painter->fillRect(option.rect, color);
}

void TDRColumnListDelegate::drawTopLeftOfPic(QPainter* painter, const QRect& rect,
                                             TDRClassifyItemData* item) const
{
    painter->drawText(rect, Qt::AlignLeft, item->topLeftOfPic());
}

void TDRColumnListDelegate::drawTopRightOfPic(QPainter* painter, const QRect& rect,
                                              TDRClassifyItemData* item) const
{
    painter->drawText(rect, Qt::AlignRight, item->topRightOfPic());
}

void TDRColumnListDelegate::drawPic(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const
{
    drawPicture(painter, rect, item->filePathOfPic());
}

void TDRColumnListDelegate::drawPicState(QPainter* painter, const QRect& rect,
                                         TDRClassifyItemData* item) const
{
    drawPicture(painter, rect, item->filePathOfPicState());
}

void TDRColumnListDelegate::drawBottomLeftOfPic(QPainter* painter, const QRect& rect,
                                                TDRClassifyItemData* item) const
{
    painter->drawText(rect, Qt::AlignLeft, item->bottomLeftOfPic());
}

void TDRColumnListDelegate::drawBottomRightOfPic(QPainter* painter, const QRect& rect,
                                                 TDRClassifyItemData* item) const
{
    painter->drawText(rect, Qt::AlignRight, item->bottomRightOfPic());
}

void TDRColumnListDelegate::drawName(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const
{
    painter->drawText(rect, Qt::AlignCenter | Qt::TextShowMnemonic,
                      tileNameText(item, edoOfTile(m_pService, item)));
}

void TDRColumnListDelegate::drawCodeNumber(QPainter* painter, const QRect& rect,
                                           TDRClassifyItemData* item) const
{
    IHXVElementDrawObj* edo = edoOfTile(m_pService, item);
    painter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap,
                      tileNumberText(edo && showsNumber(edo) ? edo : nullptr));
}

void TDRColumnListDelegate::drawBottomLeft(QPainter* painter, const QRect& rect,
                                           TDRClassifyItemData* item) const
{
    painter->drawText(rect, Qt::AlignCenter, item->bottomLeft());
}

void TDRColumnListDelegate::drawBottomRight(QPainter* painter, const QRect& rect,
                                            TDRClassifyItemData* item) const
{
    painter->drawText(rect, Qt::AlignCenter, item->bottomRight());
}

void TDRColumnListDelegate::drawPicture(QPainter* painter, const QRect& rect, const QString& path) const
{
    if (path.isEmpty())
        return;
    painter->drawPixmap(rect, pictureOf(path, rect.size(), painter->device()->devicePixelRatioF()));
}
