#pragma once

#include "host/HXVProject.h"

/// Whether a wall is an inner or an outer one came to be worked out, with the user's own choice kept apart.
class TDRWallPropUpgradeExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1191"; }
    bool execUpgrade() override;
};
