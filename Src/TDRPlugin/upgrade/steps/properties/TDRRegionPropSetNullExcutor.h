#pragma once

#include "host/HXVProject.h"

/// The region of an element or a drawn object is no longer stored with it.
class TDRRegionPropSetNullExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;

private:
    /// The tables of the root's family that declare the field themselves.
    std::vector<const vtx::CDBTable*> collectRegionFields(const vtx::CDBTable* root) const;
};
