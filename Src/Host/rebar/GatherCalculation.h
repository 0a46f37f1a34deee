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
    /// Null for a kind of object that has no bars.
    static Calculator calculatorOf(int elementType);

private:
    ITDRProject& m_project;
    std::vector<std::pair<IHXVElementDrawObj*, Calculator>> m_tasks;
};

/// Where the object is, and why it could not be calculated.
QString describeFailure(const IHXVElementDrawObj* object, const HXVResult& failure);

} // namespace host
