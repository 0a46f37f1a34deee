#pragma once

#include "host/HXVProject.h"

/// Negative reinforcement without a line to be laid along is removed.
class TDRNegReinforcementEdoDeleteUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1230"; }
    bool execUpgrade() override;
};
