/*
 * Collects the unlocked objects of each floor, paired with the calculator for their element type,
 * and then runs those calculators one after another while a single edit of the bar database is
 * held. The task list is fixed in the constructor, so run() does not notice objects that are added
 * or locked afterwards. A failure does not stop the run: its reason becomes a line of the result
 * and the next object follows.
 */
#include "GatherCalculation.h"

#include "Host/store/Records.h"
#include "column/ColumnCalculation.h"
#include "members/MemberBars.h"

namespace host {
namespace {

struct Kind
{
    int elementType;
    GatherCalculation::Calculator calculate;
};

// Within a floor the objects are calculated in the order of this table.
constexpr Kind kKinds[] = {
    {TElementType::Column, calculateColumn},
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
            failures << QStringLiteral("%1 %2：%3")
                            .arg(object->floor()->name(), object->element()->name(), result.reason());
        if (progress)
            progress(++done);
    }
    // Objects with the same floor, name and reason give the same line, which is kept once.
    failures.removeDuplicates();
    return failures;
}

} // namespace host
