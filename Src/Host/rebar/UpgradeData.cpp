/*
 * Gives the columns of an upgraded project new straight bars, puts the marks of the old bars back
 * on them, and removes the calculated bars of replaced objects. Both jobs take their input out of
 * a global container and leave it empty, so what one project has left does not reach the next.
 */
#include "UpgradeData.h"

#include "BarStore.h"
#include "Host/store/Records.h"
#include "column/Columns.h"
#include "host/TDRUpgradeData.h"

std::map<qint64, TDRColumnStraightBarData> g_mapUpdateItems;
std::set<qint64> TDRDeleteBarDataRecordUpdateExecutor::m_setOfEDOID;

namespace host {
namespace {

void takeOver(const TDRColumnStraightBarData& old, ITDRColumnStraightBar bar)
{
    // The other marks are taken over only when the old bar has a value for them. No position,
    // JointAsSet and -1 leave the new record as it is.
    bar.setHighPile(old.isHighPile);
    if (old.postionNo > 0)
        bar.record().setInt(u"PositionNo", old.postionNo);
    if (old.hasTopBend)
        bar.setTopBend(true);
    if (old.hasDowelBar)
        bar.setDowelBar(true);
    if (old.jointType != JointAsSet)
        bar.setJointType(TRBQJointType(old.jointType));
    if (old.diamDiffMode != -1)
        bar.record().setInt(u"DiamDiffMode", old.diamDiffMode);
}

} // namespace

void clearUpgradeData()
{
    g_mapUpdateItems.clear();
    TDRDeleteBarDataRecordUpdateExecutor::m_setOfEDOID.clear();
}

void rebuildStraightBars(IHXVModel* model)
{
    const auto oldBars = std::exchange(g_mapUpdateItems, {});
    if (oldBars.empty())
        return;

    // The section decides which bars there are. An old bar whose point it no longer has is dropped.
    const ScopedEdit edit(*model->database());
    QHash<QPair<qint64, int>, HXVDBRecord> byColumnAndPoint;
    // All columns get their bars before any mark is taken over, because a connection needs the new
    // bar of another column, which may come later in the map.
    for (IHXVElementDrawObj* column :
         model->drawObjManager()->query(kAnyFloor, {TElementType::Column, TElementType::OtherColumn})) {
        syncStraightBars(column);
        for (const ITDRColumnStraightBar bar : straightBarsOf(column))
            byColumnAndPoint.insert({column->id(), bar.sectionPointId()}, bar.record());
    }
    const auto rebuilt = [&](const TDRColumnStraightBarData& old) {
        return ITDRColumnStraightBar(byColumnAndPoint.value({old.columnId, old.sbeBarId}));
    };

    for (const auto& item : oldBars) {
        const ITDRColumnStraightBar bar = rebuilt(item.second);
        takeOver(item.second, bar);
        // The number of the upper bar is a key among the old bars. It leads to the old upper bar,
        // whose column and section point then lead to the new one.
        if (const auto upper = oldBars.find(item.second.upBarId);
            upper != oldBars.end() && rebuilt(upper->second))
            bar.connectUp(rebuilt(upper->second));
    }
    Model::of(model).table(u"StraightBarEdo").ClearRecord();
}

void removeReplacedBars(vtx::CDatabase& barDatabase)
{
    const ScopedEdit edit(barDatabase);
    BarStore bars(barDatabase);
    for (const qint64 id : std::exchange(TDRDeleteBarDataRecordUpdateExecutor::m_setOfEDOID, {}))
        bars.removeBars(id);
}

} // namespace host
