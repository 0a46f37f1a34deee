/*
 * Paints the joint type at the bottom left of a tile's picture, and writes the text it has painted
 * back into the tile.
 */
#include "TDRColumnDiamChangeListDelegate.h"

#include "TileJoint.h"

#include <QPainter>

TDRColumnDiamChangeListDelegate::TDRColumnDiamChangeListDelegate(IHXVService* service, QObject* parent)
    : TDRColumnListDelegate(parent)
    , m_pService(service)
{
}

void TDRColumnDiamChangeListDelegate::drawBottomLeftOfPic(QPainter* painter, const QRect& rect,
                                                          TDRClassifyItemData* item) const
{
    constexpr int kSmallFontPixels = 9;

    const auto* tile = dynamic_cast<TDRColumnDiamChangeData*>(item);
    const std::optional<TileJoint> joint =
        tile ? jointOfTile(edoOfTile(m_pService, tile), *tile) : std::nullopt;
    if (!joint)
        return;

    // JointAsSet stands for the default. With JointLap as default, a stored JointAsSet is painted
    // as JointLap without yellow, and a stored JointThreaded as itself on yellow.
    const TRBQJointType type = joint->stored == JointAsSet ? joint->byDefault : joint->stored;
    const bool differs = type != joint->byDefault;
    if (differs)
        painter->fillRect(rect, Qt::yellow);
    const QString text = TDRColumnStraightBarDiamChangeOperation::jointTypeToStr(type, differs).remove('!');
    item->setPicBottomLeft(text);
    if (text.size() >= 2)
        setupFont(kSmallFontPixels, painter);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
}
