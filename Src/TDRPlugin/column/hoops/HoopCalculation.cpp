#include "HoopCalculation.h"

#include "common/HostUtils.h"
#include "host/HXVWidgets.h"
#include "host/TDRProgressDialog.h"

void calculateHoops(IHXVService* service, const HoopAnalysis& analyze, const QString& finishedText)
{
    InitProgressDialog(g_pMainWindow, "箍筋计算", "正在计算箍筋");
    genBars(service, analyze(TDRColumnHoopAnalyzer(service)));
    updateBarsDock();
    if (IsProgressDialogVisible())
        FinishedProgressDialog(finishedText);
}
