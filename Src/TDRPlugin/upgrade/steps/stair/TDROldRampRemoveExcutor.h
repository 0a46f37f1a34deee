#pragma once

#include "host/HXVProject.h"

/// Ramps were modelled anew. The old ones are removed.
class TDROldRampRemoveExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1232"; }
    bool execUpgrade() override;
};
