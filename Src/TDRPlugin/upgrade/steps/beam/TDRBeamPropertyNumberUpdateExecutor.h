#pragma once

#include "host/HXVProject.h"

/// The numbers of beams moved into the split element number.
class TDRBeamPropertyNumberUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1211"; }
    bool execUpgrade() override;
};
