#pragma once

#include "host/HXVProject.h"

/// The bend of a dowel that is not on a corner came to depend on whether the foundation is as thick as the
/// anchorage.
class TDRColumnNonCornerDowelBarBendLengthUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1231"; }
    bool execUpgrade() override;
};
