#pragma once

#include "host/HXVProject.h"

/// The bars of slab haunches became plain texts.
class TDRSlabHaunchBarUpgreadeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1203"; }
    bool execUpgrade() override;
};
