#include "GatherCalculation.h"

#include "Host/store/Records.h"
#include "column/ColumnCalculation.h"
#include "column/ColumnHoops.h"
#include "members/MemberBars.h"

namespace host {
namespace {

/// The hoops need no marks, so an unmarked column still gets them.
HXVResult calculateWholeColumn(ITDRProject& project, IHXVElementDrawObj* column)
{
    const HXVResult hoops = calculateColumnHoops(project, column);
    const HXVResult longitudinal = calculateColumn(project, column);
    return hoops ? longitudinal : hoops;
}

struct Kind
{
    int elementType;
    GatherCalculation::Calculator calculate;
};

constexpr Kind kKinds[] = {
    {TElementType::Column, calculateWholeColumn},
    {TElementType::ShearWall, calculateWall},
    {TElementType::Beam, calculateBeam},
    {TElementType::FoundationBeam, calculateBeam},
    {TElementType::SlabForceBar, calculateSlabBars},
    {TElementType::NegReinforcement, calculateSupportBars},
    {TElementType::RaftNegReinforcement, calculateSupportBars},
};

} // namespace

GatherCalculation::GatherCalculation(ITDRProject& project)
    : m_project(project)
{
    for (const IHXVFloor* floor : project.service()->model()->floors()) {
        for (const Kind& kind : kKinds) {
            for (IHXVElementDrawObj* object : floor->drawObjs({kind.elementType})) {
                if (!object->isLocked())
                    m_tasks.emplace_back(object, kind.calculate);
            }
        }
    }
}

QStringList GatherCalculation::run(const std::function<void(int)>& progress) const
{
    const ScopedEdit edit(*m_project.barDatabase());
    QStringList failures;
    int done = 0;
    for (const auto& [object, calculate] : m_tasks) {
        if (const HXVResult result = calculate(m_project, object); !result)
            failures << describeFailure(object, result);
        if (progress)
            progress(++done);
    }
    failures.removeDuplicates();
    return failures;
}

GatherCalculation::Calculator GatherCalculation::calculatorOf(int elementType)
{
    for (const Kind& kind : kKinds) {
        if (kind.elementType == elementType)
            return kind.calculate;
    }
    return nullptr;
}

QString describeFailure(const IHXVElementDrawObj* object, const HXVResult& failure)
{
    const QString floor = object->floor() ? object->floor()->name() : QString();
    return QStringLiteral("%1 %2：%3").arg(floor, object->element()->name(), failure.reason());
}

} // namespace host
