#pragma once

#include "TDRColumnListDelegate.h"
#include "TDRGroupClassifyItemData.h"

/// Paints the rows of a grouped list: tiles, and a thin line for a separator.
class TDRGroupColumnListDelegate : public TDRColumnListDelegate
{
    Q_OBJECT

public:
    using TDRColumnListDelegate::TDRColumnListDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    virtual int separatorHeight() const { return 10; }
    virtual void drawSeparator(QPainter* painter, const QRect& rect,
                               const TDRGroupClassifyItemData& separator) const;
    /// A black line across the rectangle.
    static void drawRule(QPainter* painter, const QRect& rect, int y, int width);
};
