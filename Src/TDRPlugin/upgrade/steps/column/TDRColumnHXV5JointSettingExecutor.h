#pragma once

#include "host/HXVProject.h"

/// A column's joint setting changed from ranges of diameters, "12~25:3;25~40:5", to rows of 21 numbers.
class TDRColumnHXV5JointSettingExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
