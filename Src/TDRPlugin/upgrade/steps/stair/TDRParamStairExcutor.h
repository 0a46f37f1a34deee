#pragma once

#include "host/HXVProject.h"

/// The parameters of a stair changed from a list of values to the JSON texts of the stair model.
class TDRParamStairExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1232"; }
    bool execUpgrade() override;

private:
    static bool upgradeParamStairs(const vtx::CDatabase* source, const vtx::CDatabase* target);
};
