/*
 * Reports a right click that ends a multiple selection, and passes its width on to the model's
 * rows.
 */
#include "TDRMultiSelectListView.h"

#include "Tiles.h"

#include <QMouseEvent>

void TDRMultiSelectListView::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    if (m_bMultiSelect && event->button() == Qt::RightButton)
        emit multiSelectFinish();
}

void TDRMultiSelectListView::resizeEvent(QResizeEvent* event)
{
    // The new widths go in before the base class handles the resize; a view 300 wide gives 250.
    if (QAbstractItemModel* tiles = model()) {
        for (int row = 0; row < tiles->rowCount(); ++row)
            tiles->setData(tiles->index(row, 0), width() - kSeparatorInset, SeparatorWidthRole);
    }
    QListView::resizeEvent(event);
}
