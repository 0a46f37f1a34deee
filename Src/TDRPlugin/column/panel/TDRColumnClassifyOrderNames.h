#pragma once

#include <QStringList>

#include <vector>

/// The folder names of several classification sets, each in the user's order.
class TDRColumnClassifyOrderNames
{
public:
    /// The lists are kept when there already are that many, and are otherwise replaced by empty ones.
    void resize(int count)
    {
        if (count != size())
            m_lists.assign(std::max(count, 0), {});
    }
    /// Null when the index is out of range.
    QStringList* item(int index) { return index >= 0 && index < size() ? &m_lists[index] : nullptr; }

private:
    int size() const { return int(m_lists.size()); }

    std::vector<QStringList> m_lists;
};
