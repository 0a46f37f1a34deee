#pragma once

#include "host/HXVProject.h"

/// Negative reinforcement can lie in several slabs, so the id of its slab became a text.
class TDRProjModifyDependSlabIDToStringUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1222"; }
    bool execUpgrade() override { return true; }
    void beforeFillShapeScript(vtx::CDatabase* target, vtx::CDatabase* source) override;
};
