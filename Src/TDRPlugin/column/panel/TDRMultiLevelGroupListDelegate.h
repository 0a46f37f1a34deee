#pragma once

#include "TDRGroupColumnListDelegate.h"

/// A two-level list of beams, whose separators say whether the supports or the annotations differ.
class TDRMultiLevelGroupListDelegate : public TDRGroupColumnListDelegate
{
    Q_OBJECT

public:
    using TDRGroupColumnListDelegate::TDRGroupColumnListDelegate;

protected:
    int separatorHeight() const override { return 15; }
    void drawSeparator(QPainter* painter, const QRect& rect,
                       const TDRGroupClassifyItemData& separator) const override;
};
