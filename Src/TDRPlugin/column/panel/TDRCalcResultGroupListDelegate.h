#pragma once

#include "TDRGroupColumnListDelegate.h"

/// A grouped list with heavier separators, between beams whose calculation results differ.
class TDRCalcResultGroupListDelegate : public TDRGroupColumnListDelegate
{
    Q_OBJECT

public:
    using TDRGroupColumnListDelegate::TDRGroupColumnListDelegate;

protected:
    int separatorHeight() const override { return 6; }
    void drawSeparator(QPainter* painter, const QRect& rect, const TDRGroupClassifyItemData&) const override
    {
        drawRule(painter, rect, rect.center().y(), 2);
    }
};
