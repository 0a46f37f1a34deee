#pragma once

#include "host/HXVProject.h"

/// Beams gained a direction. One without spans has none yet.
class TDRBeamPropertyBeamDirectionUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1198"; }
    bool execUpgrade() override;
};
