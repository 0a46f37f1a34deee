#pragma once

#include "host/HXVProject.h"

/// The alignment of air-defence beams and columns changed from a number to a text.
class TDRAirDefenseWallAliginUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
