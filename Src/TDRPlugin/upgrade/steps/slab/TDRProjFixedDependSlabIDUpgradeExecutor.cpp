/*
 * Looks for the slab of each negative reinforcement whose DependSlabID is -1, by testing the ends
 * of its line against slab outlines. execUpgrade chooses the ends and findDependSlab searches the
 * slabs of the same floor and storey. Their outlines are read once into m_slabs, which is emptied
 * at the end so that another run reads them afresh.
 */
#include "TDRProjFixedDependSlabIDUpgradeExecutor.h"

#include "host/HXVGeometry.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRProjFixedDependSlabIDUpgradeExecutor::execUpgrade()
{
    if (!hasTables(m_pTargetDB, {u"NegReinforcementEdo"}))
        return false;

    for (const HXVDBRecord bar : m_pTargetDB->GetTable(u"NegReinforcementEdo")->Query("DependSlabID==-1")) {
        const std::optional<vtx::CCurve2d> curve = vtx::CCurve2d::fromStream(bar.getStream(u"CurveData"));
        if (!curve)
            continue;
        // An end that does not reach out lies on the support, where it says nothing about the slab.
        QVector<QPointF> probes;
        if (bar.getInt(u"LeftLabel") > 0)
            probes << curve->StartPoint();
        if (bar.getInt(u"RightLabel") > 0)
            probes << curve->EndPoint();
        // Without probes, or with none inside a slab, the answer is -1 and the record stays as it
        // is.
        if (const qint64 slab = findDependSlab(bar.getInt64(u"FloorID"), bar.getInt(u"Storey"), probes);
            slab >= 0)
            bar.setInt64(u"DependSlabID", slab);
    }
    m_slabs.clear();
    return true;
}

qint64 TDRProjFixedDependSlabIDUpgradeExecutor::findDependSlab(qint64 floorId, int storey,
                                                               const QVector<QPointF>& probes)
{
    if (!hasTables(m_pTargetDB, {u"SlabEdo"}))
        return -1;

    // Must be asked before the next line, because operator[] creates the missing entry. An entry
    // that stays empty then marks a storey without slabs, which is not queried again.
    const bool isKnown = m_slabs.contains({floorId, storey});
    std::vector<Slab>& slabs = m_slabs[{floorId, storey}];
    if (!isKnown) {
        for (const HXVDBRecord slab :
             m_pTargetDB->GetTable(u"SlabEdo")
                 ->Query(QStringLiteral("FloorID==%1 && Storey==%2").arg(floorId).arg(storey))) {
            const QPolygonF outline = slabWorldPoly(slab.id());
            slabs.push_back({slab.id(), outline, outline.boundingRect()});
        }
    }

    for (const Slab& slab : slabs) {
        for (const QPointF& probe : probes) {
            // The box rules out distant slabs cheaply before the exact test, in which a probe on
            // the outline does not count as inside.
            if (slab.box.contains(probe)
                && hxv::pointPolyPosition(probe, slab.outline, vtx::g_DistEpsilon) == hxv::Inside)
                return slab.id;
        }
    }
    return -1;
}

QPolygonF TDRProjFixedDependSlabIDUpgradeExecutor::slabWorldPoly(qint64 slabId) const
{
    return vtx::pointsFromStream(
        findRecord(m_pTargetDB, u"Shape3D", u"EDOID", slabId).getStream(u"WorldPoly"));
}
