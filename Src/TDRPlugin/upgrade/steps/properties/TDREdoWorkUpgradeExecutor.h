#pragma once

#include "host/HXVProject.h"

/// The work mark of a drawn object changed from a number to a text of that number and the object's id.
class TDREdoWorkUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1203"; }
    bool execUpgrade() override;
};
