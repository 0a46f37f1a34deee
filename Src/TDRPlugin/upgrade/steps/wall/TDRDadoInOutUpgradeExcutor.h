#pragma once

#include "host/HXVProject.h"

/// Each drawn wall finish and dado came to say for itself whether it is inside or outside.
class TDRDadoInOutUpgradeExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1203"; }
    bool execUpgrade() override;
};
