#pragma once

#include <QStyledItemDelegate>

/// Paints a group's card: two large coloured texts over two small black ones.
class TDRColumnClassifyListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setItemSize(const QSize& size) { m_itemSize = size; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QSize m_itemSize;
};
