#pragma once

#include "host/KSTW.h"

#include <QList>

#include <algorithm>
#include <unordered_map>

namespace host {

class Model;

/// Gives each record one object, made when it is first asked for and kept until the project closes.
template <class Object>
class ObjectCache
{
public:
    explicit ObjectCache(Model& model)
        : m_model(model)
    {
    }

    Object* objectOf(HXVDBRecord record) const
    {
        return record ? &m_objects.try_emplace(record.address(), m_model, record).first->second : nullptr;
    }

private:
    Model& m_model;
    mutable std::unordered_map<vtx::CDBRecord*, Object> m_objects;
};

template <class Object>
void sortById(QList<Object*>& objects)
{
    const auto byId = [](const Object* a, const Object* b) { return a->id() < b->id(); };
    if (!std::is_sorted(objects.begin(), objects.end(), byId))
        std::stable_sort(objects.begin(), objects.end(), byId);
}

} // namespace host
