#pragma once

#include "host/HXVProject.h"

/// Every column came to lie in a classification folder.
class TDRColumnPropertyHoopBarClassifyUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1192"; }
    bool execUpgrade() override;
};
