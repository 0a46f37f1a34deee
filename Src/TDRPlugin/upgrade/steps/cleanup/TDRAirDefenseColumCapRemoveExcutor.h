#pragma once

#include "host/HXVProject.h"

/// Air-defence walls, column caps and members of irregular section are no longer kept.
class TDRAirDefenseColumCapRemoveExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1239"; }
    bool execUpgrade() override;
};
