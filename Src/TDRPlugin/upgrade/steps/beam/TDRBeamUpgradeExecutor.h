#pragma once

#include "host/HXVProject.h"

/// "AddinInfo" came to name properties by their codes instead of their ids.
class TDRBeamUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
