/*
 * Additions and removals go through noteChange(), which notifies the observers at once or, between
 * beginUpdate() and endUpdate(), a single time at the outermost end.
 */
#include "Selection.h"

#include <map>

namespace host {

bool Selection::contains(const IHXVElementDrawObj* object) const
{
    return m_ranks.count(const_cast<IHXVElementDrawObj*>(object)) > 0;
}

std::vector<IHXVElementDrawObj*> Selection::objects() const
{
    std::map<quint64, IHXVElementDrawObj*> byRank;
    for (const auto& [object, rank] : m_ranks)
        byRank.emplace(rank, object);
    std::vector<IHXVElementDrawObj*> objects;
    for (const auto& ranked : byRank)
        objects.push_back(ranked.second);
    return objects;
}

void Selection::endUpdate()
{
    --m_updateDepth;
    noteChange(false);
}

void Selection::add(IHXVElementDrawObj* object)
{
    // An object already selected keeps its rank. The number used up leaves a gap, which does not
    // disturb the order in objects().
    noteChange(object && !object->isDeleted() && m_ranks.emplace(object, m_nextRank++).second);
}

void Selection::remove(IHXVElementDrawObj* object)
{
    noteChange(m_ranks.erase(object) > 0);
}

void Selection::clear()
{
    noteChange(!std::exchange(m_ranks, {}).empty());
}

void Selection::noteChange(bool changed)
{
    m_changed = m_changed || changed;
    // The flag is cleared before the notice, so an observer that changes the selection causes a
    // notice of its own.
    if (m_updateDepth == 0 && std::exchange(m_changed, false))
        m_observers.notify(HXVNotice::SelectionChanged, this);
}

} // namespace host
