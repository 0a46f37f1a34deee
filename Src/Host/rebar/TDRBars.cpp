/*
 * Recalculates the bars of a drawn object on demand and rebuilds the report rows that sum up the
 * bars of an element. A set of bars is filled from the project's bar model when it is made; an
 * outdated bar passes its request to the set, which picks a calculator by element type and kind of
 * bar. The report executor reads the same bar model, but by element id, and replaces the rows it
 * wrote before.
 */
#include "host/TDRBars.h"

#include "BarStore.h"
#include "GatherCalculation.h"
#include "Host/store/Records.h"
#include "column/ColumnCalculation.h"
#include "column/ColumnHoops.h"

#include <map>

namespace {

struct Total
{
    qint64 count = 0;
    double length = 0;
};

} // namespace

void ITDRBar::recalculate()
{
    // The flag is cleared before the owner is called, so a second call on this bar does nothing
    // unless it is marked outdated again.
    if (std::exchange(m_outdated, false))
        m_owner->recalculate(m_kind);
}

ITDRBars::ITDRBars(ITDRProject& project, ITDRBarStore& store, IHXVElementDrawObj* object)
    : m_project(project)
    , m_store(store)
    , m_object(object)
{
    for (const ITDRMainBar& bar : project.barCommandModel()->bars(object->id()))
        m_bars.emplace_back(this, bar.kind);
}

void ITDRBars::recalculate(ITDRMainBar::Kind kind)
{
    // A column's two kinds of bar are calculated apart, and it is not to get one that it did not have.
    Calculator calculate = host::GatherCalculation::calculatorOf(m_object->elementType());
    if (m_object->elementType() == TElementType::Column)
        calculate = kind == ITDRMainBar::Hoop ? host::calculateColumnHoops : host::calculateColumn;

    if (m_object->isLocked() || m_done.contains(calculate))
        return;
    // Noted before the run and whatever its outcome, so the next bar of this set does not start a
    // failed calculator again.
    m_done << calculate;
    if (!calculate(m_project, m_object))
        m_store.noteFailure(m_object);
}

void TDRCollectDataUpdateExecutor::update() const
{
    vtx::CDBTable& table = *m_project->barDatabase()->GetTable(u"ReportData");
    const host::ScopedEdit edit(*table.Database());
    for (const qint64 id : m_elementIds) {
        // The old rows go before the element is looked up, so an element that is no longer in the
        // model keeps none.
        for (const HXVDBRecord old : table.Search(u"ElementID", id))
            old.erase();
        const IHXVElement* element = m_service->model()->elementManager()->findById(id);
        if (!element)
            continue;

        std::map<std::pair<int, double>, Total> totals;
        for (const IHXVElementDrawObj* object : element->drawObjs()) {
            for (const ITDRMainBar& bar : m_project->barCommandModel()->bars(object->id())) {
                Total& total = totals[{bar.level, bar.diameter}];
                total.count += bar.count;
                // Three pieces of 1000 and two of 500, alike in level and diameter, make one row
                // with count 5 and length 4000.
                total.length += bar.count * bar.length;
            }
        }
        for (const auto& [steel, total] : totals) {
            const auto [level, diameter] = steel;
            host::addRecord(table, {{u"ElementID", id},
                                    {u"FloorID", element->floorId()},
                                    {u"BarLevel", level},
                                    {u"Diameter", diameter},
                                    {u"Count", total.count},
                                    {u"Length", total.length},
                                    {u"Weight", host::steelWeight(diameter, total.length)}});
        }
    }
}
