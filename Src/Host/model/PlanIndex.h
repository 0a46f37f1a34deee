#pragma once

#include "host/ZNModel.h"

namespace host {

/// The object's box as seen from above.
QRectF footprintOf(const IHXVElementDrawObj* object);

/// Finds objects by where they lie in the plan, through a grid of square cells.
class PlanIndex
{
public:
    explicit PlanIndex(const QList<IHXVElementDrawObj*>& objects);

    /// Those whose boxes share some area with this one, in the order in which they were given.
    QList<IHXVElementDrawObj*> overlapping(const QRectF& area) const;

private:
    QList<IHXVElementDrawObj*> m_objects;
    std::vector<QRectF> m_boxes;
    QHash<QPair<int, int>, QVector<int>> m_cells;
    QVector<int> m_large; ///< too large to be listed in each of their cells
};

} // namespace host
