#pragma once

#include "host/HXVProject.h"

/// Nine element types were added, and need their display styles.
class TDRHFDisplayUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1191"; }
    bool execUpgrade() override;
};
