#pragma once

#include <QSet>

#include <vector>

/// The ids of what was last picked, less what the user has removed from the panel since. Something that has
/// left the model stays remembered, since an undo may bring it back.
class RememberedIds
{
public:
    template <class Object>
    void assign(const std::vector<Object*>& objects)
    {
        *this = {};
        for (const Object* object : objects)
            m_picked.push_back(object->id());
    }

    void forget(qint64 id) { m_forgotten.insert(id); }

    /// What `find` still finds, in the order of the pick.
    template <class Find>
    auto existing(Find find) const
    {
        std::vector<decltype(find(qint64()))> objects;
        for (const qint64 id : m_picked) {
            if (auto* object = m_forgotten.contains(id) ? nullptr : find(id))
                objects.push_back(object);
        }
        return objects;
    }

private:
    std::vector<qint64> m_picked;
    QSet<qint64> m_forgotten;
};
