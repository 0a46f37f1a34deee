#pragma once

#include "host/HXVProject.h"

/// The bars of a column's section got position numbers.
class TDRColumnPropertyStraightBarNoUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1198"; }
    bool execUpgrade() override;
};
