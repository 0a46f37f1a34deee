#pragma once

#include "host/HXVProject.h"

#include <QMap>
#include <QPolygonF>

/// Negative reinforcement came to need the slab that it lies in.
class TDRProjFixedDependSlabIDUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1216"; }
    bool execUpgrade() override;

private:
    /// The first slab of the storey that holds one of the probes, or -1.
    qint64 findDependSlab(qint64 floorId, int storey, const QVector<QPointF>& probes);
    QPolygonF slabWorldPoly(qint64 slabId) const;

    struct Slab
    {
        qint64 id;
        QPolygonF outline;
        QRectF box;
    };
    /// By floor and storey, for the length of one run.
    QMap<QPair<qint64, int>, std::vector<Slab>> m_slabs;
};
