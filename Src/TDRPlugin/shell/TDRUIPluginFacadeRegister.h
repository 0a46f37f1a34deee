#pragma once

#include "host/HXVService.h"

#include <QCoreApplication>

/// Builds the derived data that a project lacks when it has just been imported or upgraded.
class TDRUIPluginFacadeRegister
{
    Q_DECLARE_TR_FUNCTIONS(DWQUIPluginFacade)

public:
    /// In silent mode neither progress nor the import report is shown.
    TDRUIPluginFacadeRegister(IHXVService* service, bool silent)
        : m_pService(service)
        , m_bSilent(silent)
    {
    }

    void upgraderExtraData(bool afterOpenCVK);

private:
    void doAfterOpenCVK();
    void buildColumnStraightBar();
    void calculateColumnBeamHeightAndFoundationThickness();
    void recalcNegReinfCurveOffset();
    void collectReportData();

    /// Of every floor, with progress.
    void forEachObject(int elementType, const QString& text,
                       const std::function<void(IHXVElementDrawObj*)>& work);
    void saveProject();

    IHXVService* m_pService;
    bool m_bSilent;
};
