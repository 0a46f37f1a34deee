/*
 * Splits the slabs into ranges, so that slabs listed together, directly or through a chain of
 * other lists, share one range. Ranges come out by their lowest slab id.
 */
#include "host/SlabBars.h"

std::vector<PlaceBarRangeSlab> PlaceRangeSlabBuilder::build(const SlabsOfBars& slabsOfBars) const
{
    using Slabs = QList<IHXVElementDrawObj*>;

    // By id, so that nothing depends on the addresses by which the bars are ordered.
    std::map<qint64, IHXVElementDrawObj*> unplaced;
    QHash<IHXVElementDrawObj*, Slabs> neighbours;
    for (const Slabs& slabs : slabsOfBars) {
        for (IHXVElementDrawObj* slab : slabs) {
            unplaced.emplace(slab->id(), slab);
            // Linking each slab with the first of its list is enough: A, B, C gives A-B and A-C,
            // which connects B with C.
            neighbours[slab] << slabs.first();
            neighbours[slabs.first()] << slab;
        }
    }

    std::vector<PlaceBarRangeSlab> ranges;
    while (!unplaced.empty()) {
        Slabs range{unplaced.extract(unplaced.begin()).mapped()};
        // The range grows while it is walked. erase() succeeds once for each slab, so none is
        // taken twice and the walk ends.
        for (int i = 0; i < range.size(); ++i) {
            for (IHXVElementDrawObj* neighbour : qAsConst(neighbours[range[i]])) {
                if (unplaced.erase(neighbour->id()))
                    range << neighbour;
            }
        }
        std::sort(range.begin(), range.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
        ranges.emplace_back(m_service, range);
    }
    return ranges;
}
