#pragma once

#include "host/HXVProject.h"

/// The construct settings gained the precast element types.
class TDRConstructSettingUpgradeExecutorEx final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1203"; }
    bool execUpgrade() override;
};
