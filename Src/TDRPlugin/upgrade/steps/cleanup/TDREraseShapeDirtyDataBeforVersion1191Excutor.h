#pragma once

#include "host/HXVProject.h"

/// Earlier builds left shapes behind when their drawn objects were deleted.
class TDREraseShapeDirtyDataBeforVersion1191Excutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1191"; }
    bool execUpgrade() override;
};
