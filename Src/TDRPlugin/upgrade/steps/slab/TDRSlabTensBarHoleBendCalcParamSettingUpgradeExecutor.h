#pragma once

#include "host/HXVProject.h"

/// The bend of slab bars at a hole changed from a choice to a formula.
class TDRSlabTensBarHoleBendCalcParamSettingUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1207"; }
    bool execUpgrade() override;

private:
    void updateHoleBendCalcParam(int id);
};
