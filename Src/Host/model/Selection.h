/*
 * Keeps the set of selected objects, each with a rank from a growing counter, so that lookups are
 * quick and the order of selection can still be restored.
 */
#pragma once

#include "host/HXVService.h"

#include <unordered_map>

namespace host {

class Selection final : public IHXVSelection
{
public:
    explicit Selection(const HXVObserverList& observers)
        : m_observers(observers)
    {
    }

    int count() const override { return int(m_ranks.size()); }
    bool contains(const IHXVElementDrawObj* object) const override;
    std::vector<IHXVElementDrawObj*> objects() const override;

    void beginUpdate() override { ++m_updateDepth; }
    void endUpdate() override;
    void add(IHXVElementDrawObj* object) override;
    void remove(IHXVElementDrawObj* object) override;
    void clear() override;

private:
    void noteChange(bool changed);

    // Not owned: the list must outlive the selection.
    const HXVObserverList& m_observers;
    std::unordered_map<IHXVElementDrawObj*, quint64> m_ranks; ///< the order of selection
    quint64 m_nextRank = 0;
    // Updates nest; each beginUpdate() needs its endUpdate(), or the notices stay held back.
    int m_updateDepth = 0;
    bool m_changed = false;
};

} // namespace host
