#pragma once

#include "host/HXVProject.h"

/// The construct settings gained the new ramps.
class TDRRampConstructSettingUpgradeExecutorEx final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1232"; }
    bool execUpgrade() override;
};
