#pragma once

#include "host/HXVProject.h"

/// Hidden columns and end columns, which had shared their concrete-grade settings, got one row each on every
/// floor.
class TDRConcGradeSettingUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1203"; }
    bool execUpgrade() override;

private:
    bool isOfTheOldKind() const;
    void splitSetting(HXVDBRecord stored, const std::vector<const vtx::CDBField*>& sharedFields,
                      qint64 defaultGrade);
    void addDefaultSetting(HXVDBRecord floor, qint64 defaultGrade);
};
