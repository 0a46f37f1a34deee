/*
 * Sorts the rows of a grouped list into separators and tiles, for measuring as well as for
 * painting. Tiles go to the base delegate unchanged, while separators get their own height and a
 * ruled line. Subclasses restyle separators through separatorHeight() and drawSeparator().
 */
#include "TDRGroupColumnListDelegate.h"

#include <QPainter>

namespace {

const TDRGroupClassifyItemData* separatorAt(const QModelIndex& index)
{
    // The cast gives null for a missing tile and for one of the plain class, so both are treated
    // as ordinary rows.
    const auto* item = dynamic_cast<TDRGroupClassifyItemData*>(tileAt(index));
    return item && item->isSeparator() ? item : nullptr;
}

} // namespace

QSize TDRGroupColumnListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TDRGroupClassifyItemData* separator = separatorAt(index);
    return separator ? QSize(separator->m_nSeparatorWidth, separatorHeight())
                     : TDRColumnListDelegate::sizeHint(option, index);
}

void TDRGroupColumnListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const TDRGroupClassifyItemData* separator = separatorAt(index);
    if (!separator)
        return TDRColumnListDelegate::paint(painter, option, index);
    // Whatever pen or font drawSeparator() sets is undone before the view paints the next row with
    // the same painter.
    painter->save();
    drawSeparator(painter, option.rect, *separator);
    painter->restore();
}

void TDRGroupColumnListDelegate::drawSeparator(QPainter* painter, const QRect& rect,
                                               const TDRGroupClassifyItemData&) const
{
    drawRule(painter, rect, rect.center().y(), 1);
}

void TDRGroupColumnListDelegate::drawRule(QPainter* painter, const QRect& rect, int y, int width)
{
    painter->setPen(QPen(Qt::black, width));
    painter->drawLine(rect.left(), y, rect.right(), y);
}
