#pragma once

#include "host/TDRModel.h"

#include <functional>

namespace host {

/// Calculates the bars of the whole building. Locked objects keep the bars that they have.
class GatherCalculation
{
public:
    explicit GatherCalculation(ITDRProject& project);

    int objectCount() const { return int(m_tasks.size()); }
    /// Gives one line for each thing that kept objects from being calculated. These keep their bars too.
    QStringList run(const std::function<void(int objectsDone)>& progress = {}) const;

    using Calculator = HXVResult (*)(ITDRProject& project, IHXVElementDrawObj* object);

private:
    ITDRProject& m_project;
    std::vector<std::pair<IHXVElementDrawObj*, Calculator>> m_tasks;
};

} // namespace host
