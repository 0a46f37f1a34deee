#pragma once

#include "host/HXVProject.h"

/// Earlier builds left drawn objects behind when their parents were deleted.
class TDRParentEdoNotExistUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1232"; }
    bool execUpgrade() override;
};
