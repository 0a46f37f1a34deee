#pragma once

#include "host/HXVProject.h"

/// Some calculation parameters of beams changed from a choice to a formula.
class TDRBeamSettingUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
