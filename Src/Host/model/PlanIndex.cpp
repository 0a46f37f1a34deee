#include "PlanIndex.h"

#include <cmath>
#include <numeric>

namespace host {
namespace {

constexpr double kCellSize = 8000;
constexpr qint64 kMostCells = 64;

int cellOf(double coordinate)
{
    return int(std::clamp(std::floor(coordinate / kCellSize), -1e9, 1e9));
}

/// False, without a visit, for an area of too many cells.
template <class Visit>
bool visitCells(const QRectF& area, Visit visit)
{
    const QRect cells(QPoint(cellOf(area.left()), cellOf(area.top())),
                      QPoint(cellOf(area.right()), cellOf(area.bottom())));
    if (qint64(cells.width()) * cells.height() > kMostCells)
        return false;
    for (int x = cells.left(); x <= cells.right(); ++x) {
        for (int y = cells.top(); y <= cells.bottom(); ++y)
            visit(qMakePair(x, y));
    }
    return true;
}

} // namespace

QRectF footprintOf(const IHXVElementDrawObj* object)
{
    return object->shape()->outline().boundingRect();
}

PlanIndex::PlanIndex(const QList<IHXVElementDrawObj*>& objects)
    : m_objects(objects)
{
    for (int i = 0; i < objects.size(); ++i) {
        m_boxes.push_back(footprintOf(objects[i]));
        if (!visitCells(m_boxes.back(), [&](QPair<int, int> cell) { m_cells[cell] << i; }))
            m_large << i;
    }
}

QList<IHXVElementDrawObj*> PlanIndex::overlapping(const QRectF& area) const
{
    QVector<int> candidates = m_large;
    if (!visitCells(area, [&](QPair<int, int> cell) { candidates += m_cells.value(cell); })) {
        candidates.resize(m_objects.size());
        std::iota(candidates.begin(), candidates.end(), 0);
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    QList<IHXVElementDrawObj*> found;
    for (const int i : qAsConst(candidates)) {
        if (m_boxes[i].intersects(area))
            found << m_objects[i];
    }
    return found;
}

} // namespace host
