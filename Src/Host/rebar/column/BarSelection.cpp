/*
 * Announces changes of the bar selection once for a whole batch, and turns the selected ids into
 * bars. TDRColumnStraightBarSelUpdate opens a batch, and observers are notified when endUpdate
 * closes the outermost one.
 */
#include "host/HXVService.h"
#include "host/TDRColumnModel.h"

void TDRColumnStraightBarSelSet::endUpdate()
{
    // The depth is tested first, so an inner end leaves m_changed standing for the outermost one.
    if (--m_updateDepth > 0 || !std::exchange(m_changed, false))
        return;
    if (const IHXVService* service = TDRColumnStraightBarManager::instance()->service())
        service->state()->observers()->notify(HXVNotice::SelectionChanged, this);
}

std::vector<ITDRColumnStraightBar*> TDRColumnStraightBarSelSet::bars() const
{
    std::vector<ITDRColumnStraightBar*> bars;
    for (const qint64 id : m_ids) {
        // Ids that the manager does not find are left out, so the result can be shorter than the
        // selection.
        if (ITDRColumnStraightBar* bar = TDRColumnStraightBarManager::instance()->find(id))
            bars.push_back(bar);
    }
    return bars;
}

TDRColumnStraightBarSelUpdate::TDRColumnStraightBarSelUpdate()
    : m_selection(TDRColumnStraightBarManager::instance()->selSet())
{
    m_selection->beginUpdate();
}
