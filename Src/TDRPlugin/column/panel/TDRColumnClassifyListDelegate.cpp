#include "TDRColumnClassifyListDelegate.h"

#include "host/TDRClassifyData.h"

#include <QPainter>

namespace {

constexpr int kMargin = 3;
constexpr int kTopPoints = 12;
constexpr int kBottomPoints = 8;
constexpr int kRuleHeight = 2;

const TDRClassifyGroupData* groupAt(const QModelIndex& index)
{
    return index.data().value<TDRClassifyGroupData*>();
}

/// Where the second count of every card of the list stands: one column, right of every first count, and no
/// nearer than any card asks.
int bottomRightColumn(const QAbstractItemModel& model)
{
    QFont font;
    font.setPointSize(kBottomPoints);
    const QFontMetrics metrics(font);
    constexpr int kGap = 8;
    int column = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (const TDRClassifyGroupData* group = groupAt(model.index(row, 0)))
            column = std::max(
                {column, group->bottomRightOffset(), metrics.horizontalAdvance(group->bottomLeft()) + kGap});
    }
    return column;
}

void drawText(QPainter* painter, const QRect& rect, const QString& text, const QColor& color, int points)
{
    QFont font;
    font.setPointSize(points);
    while (font.pointSize() > kBottomPoints && QFontMetrics(font).horizontalAdvance(text) > rect.width())
        font.setPointSize(font.pointSize() - 1);
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(rect, Qt::AlignLeft, text);
}

} // namespace

QSize TDRColumnClassifyListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    return groupAt(index) ? m_itemSize : QStyledItemDelegate::sizeHint(option, index);
}

void TDRColumnClassifyListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    const TDRClassifyGroupData* group = groupAt(index);
    if (!group)
        return QStyledItemDelegate::paint(painter, option, index);

    const QRect& card = option.rect;
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected))
        painter->fillRect(card, option.palette.highlight());

    const int third = (m_itemSize.height() - 2 * kMargin) / 3;
    const int offset = group->bottomRightOffset();
    const int column = bottomRightColumn(*index.model());
    const QRect top(card.x() + kMargin, card.y() + kMargin, m_itemSize.width() - 2 * kMargin, 2 * third);
    const QRect bottom(top.x(), top.y() + top.height(), top.width(), third);
    drawText(painter, top, group->topLeft(), group->topLeftColor(), kTopPoints);
    drawText(painter, top.adjusted(offset, 0, 0, 0), group->topRight(), group->topRightColor(), kTopPoints);
    drawText(painter, {bottom.x(), bottom.y(), column, third}, group->bottomLeft(), Qt::black, kBottomPoints);
    drawText(painter, bottom.adjusted(column, 0, 0, 0), group->bottomRight(), Qt::black, kBottomPoints);

    if (group->isSeperator())
        painter->fillRect(card.adjusted(0, card.height() - kRuleHeight, 0, 0), Qt::black);
}
