/*
 * Draws separators in two strengths: a change of the upper level gets a 3-pixel line and its own
 * caption, any other a 1-pixel line. The line runs along the bottom edge, leaving the centre for
 * the caption.
 */
#include "TDRMultiLevelGroupListDelegate.h"

#include <QPainter>

void TDRMultiLevelGroupListDelegate::drawSeparator(QPainter* painter, const QRect& rect,
                                                   const TDRGroupClassifyItemData& separator) const
{
    const bool supportsDiffer =
        separator.m_nParentGroupIndex == TDRGroupClassifyItemData::kParentGroupChanges;
    drawRule(painter, rect, rect.bottom(), supportsDiffer ? 3 : 1);

    QFont font = painter->font();
    font.setPixelSize(10);
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignCenter,
                      supportsDiffer ? QStringLiteral("支座不同") : QStringLiteral("原位标注不同"));
}
