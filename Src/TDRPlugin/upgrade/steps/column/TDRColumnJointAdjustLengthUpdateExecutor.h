#pragma once

#include "host/HXVProject.h"

/// Straight bars gained a joint adjustment, and the joint types 3 and 5 ceased to add length.
class TDRColumnJointAdjustLengthUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
