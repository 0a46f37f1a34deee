#include "TDRColumnStructFloorHeightItemDrawer.h"

#include <QPainter>

namespace {

constexpr int kHeaderHeight = 43;
constexpr int kRowHeight = 46;
constexpr int kTextHeight = 22;
constexpr QColor kSelectedColor(204, 170, 170);

struct Column
{
    QStringView caption;
    int left;
    Qt::GlobalColor color;
};

constexpr Column kColumns[] = {
    {u"基础底", 0, Qt::red},       {u"基础厚", 43, Qt::blue}, {u"基础顶\r\n/层底", 86, Qt::red},
    {u"本层净高", 129, Qt::black}, {u"梁高", 182, Qt::blue},  {u"上层净高", 215, Qt::black},
    {u"梁高", 268, Qt::blue},
};

QStringList textsOf(const TDRColumnStructFloorHeight& record)
{
    return {record.foundationBottomElevStr(),
            record.foundationThicknessStr(),
            QString::number(record.bottomElev() / 1000.0, 'f', 2),
            QString::number(record.netHeight()),
            QString::number(record.beamHeight()),
            QString::number(record.upperNetHeight()),
            QString::number(record.upperBeamHeight())};
}

} // namespace

void TDRColumnStructFloorHeightItemDrawer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    constexpr int kAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QRect row = option.rect.adjusted(2, 2, -2, -2);
    const bool isHeader = index.row() == 0;
    const auto* record = isHeader ? nullptr : index.data().value<TDRColumnStructFloorHeight*>();
    const QStringList texts = record ? textsOf(*record) : QStringList();

    painter->save();
    if (isHeader) {
        painter->setPen(Qt::gray);
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    } else if (record && (option.state & QStyle::State_Selected)) {
        painter->setBrush(kSelectedColor);
        painter->drawRoundedRect(row, 2.0, 2.0);
    }
    QRect line = row;
    if (!isHeader)
        line.setBottom(row.top() + kTextHeight);
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        painter->setPen(kColumns[i].color);
        painter->drawText(line.adjusted(kColumns[i].left, 0, 0, 0), kAlignment,
                          texts.value(i, kColumns[i].caption.toString()));
    }
    painter->restore();

    if (record)
        painter->drawText(row.adjusted(0, kTextHeight, 0, 0), kAlignment,
                          QString::number(record->columnInfos().size()));
}

QSize TDRColumnStructFloorHeightItemDrawer::sizeHint(const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const
{
    // As wide as the last column's text, so that a list narrower than its rows scrolls, not cuts them.
    const auto* record = index.row() == 0 ? nullptr : index.data().value<TDRColumnStructFloorHeight*>();
    const Column& last = kColumns[std::size(kColumns) - 1];
    int text = option.fontMetrics.horizontalAdvance(last.caption.toString());
    if (record)
        text = std::max(text, option.fontMetrics.horizontalAdvance(textsOf(*record).constLast()));
    const int width = 2 + last.left + text + 2;
    return {std::max(QStyledItemDelegate::sizeHint(option, index).width(), width),
            index.row() == 0 ? kHeaderHeight : kRowHeight};
}
