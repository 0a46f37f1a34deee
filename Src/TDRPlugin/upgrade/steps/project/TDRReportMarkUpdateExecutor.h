#pragma once

#include "host/HXVProject.h"

/// Reports came to rest on collected data. The collecting needs an open project, so this only asks for it.
class TDRReportMarkUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1212"; }
    bool execUpgrade() override;

    static bool needCollectReportData() { return s_needCollectReportData; }
    static void resetNeedCollectReportData() { s_needCollectReportData = false; }

private:
    static bool s_needCollectReportData;
};
