#pragma once

#include "host/HXVProject.h"

/// Slab strips, stairs and slab haunches are no longer kept.
class TDRStripAndStairRemoveExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1238"; }
    bool execUpgrade() override;
};
