#pragma once

#include "host/HXVProject.h"

/// Beams got stagger parameters of their own, whose choices count from 1.
class TDRBeamCalcParamSettingStaggerTypeUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1189"; }
    bool execUpgrade() override;
};
