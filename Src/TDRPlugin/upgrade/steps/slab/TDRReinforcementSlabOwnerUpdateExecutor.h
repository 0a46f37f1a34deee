#pragma once

#include "host/HXVProject.h"

/// Slab bars gained the field that names their slab.
class TDRReinforcementSlabOwnerUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1212"; }
    bool execUpgrade() override;

private:
    void resetReinforcementBarOwnerSlab(QStringView table);
};
