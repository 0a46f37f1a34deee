#pragma once

#include "host/HXVProject.h"

/// Extra bars and custom hoops are no longer kept.
class TDRClearOtherHoopBarExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1206"; }
    bool execUpgrade() override;
};
