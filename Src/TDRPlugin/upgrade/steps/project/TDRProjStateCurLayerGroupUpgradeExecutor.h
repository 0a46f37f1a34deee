#pragma once

#include "host/HXVProject.h"

/// Element types were regrouped, so the remembered group may be the wrong one.
class TDRProjStateCurLayerGroupUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1210"; }
    bool execUpgrade() override;

private:
    /// -1 for an unknown type.
    int curLayerGroupOf(int elementType) const;
};
