#pragma once

#include "host/HXVProject.h"

/// The calculation settings of columns moved from the side database into the project's calculation
/// parameters.
class TDRColumnHXV5CalcParamSettingExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
