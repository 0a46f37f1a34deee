#pragma once

#include "host/HXVProject.h"

/// The units of a precast wall came to take their mirroring and placement from the wall.
class TDRPCWallUnitStrategiesUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1203"; }
    bool execUpgrade() override;
};
