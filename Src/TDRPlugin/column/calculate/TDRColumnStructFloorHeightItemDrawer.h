#pragma once

#include "host/TDRCalculator.h"

#include <QStyledItemDelegate>

Q_DECLARE_METATYPE(TDRColumnStructFloorHeight*)

/// The data of a row of the floor-height list. The display role holds the TDRColumnStructFloorHeight*.
namespace FloorHeightRole {
enum : int {
    Key = Qt::UserRole,
    FoundationBottomElev = 3000,
    FoundationThickness,
    BottomElev,
    NetHeight,
    BeamHeight,
    UpperNetHeight,
    UpperBeamHeight,
    ColumnCount,
};
}

/// Paints the floor-height list as a table whose row 0 is the header.
class TDRColumnStructFloorHeightItemDrawer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
