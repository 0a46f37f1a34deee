/*
 * Runs the hoop commands for columns: a modeless window, a dialog that blocks until it is closed,
 * and a direct calculation on the selected columns.
 */
#include "TDRCommands.h"
#include "ToolWindowLaunch.h"
#include "column/hoops/HoopCalculation.h"
#include "column/hoops/TDRColumnCalcHoopBarCountDlg.h"
#include "column/hoops/TDRColumnHoopBarCalcFrm.h"
#include "common/HostUtils.h"

bool TDRCMD_EDIT_COLUMNSETHOOPBARCOUNT(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    // This check comes before anything is closed, so a refusal leaves the shown window and the
    // running command as they were.
    if (!GetTDRProjectExtra(service))
        return false;
    makeWayForToolWindow(service);
    auto* window = showToolWindow(new TDRColumnHoopBarCalcFrm(service, uiService, g_pMainWindow),
                                  moveWidgetToScreenCenter);
    setHostEditPanelsEnabled(service, false);
    window->onPickUpColumn();
    return true;
}

bool TDRCMD_EDIT_COLUMNCALCHOOPBARCOUNT(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    if (refusedInSilentMode("静默模式下不能打开箍筋汇总计算"))
        return true;
    TDRColumnCalcHoopBarCountDlg dialog(service, uiService, g_pMainWindow);
    closeShownToolWindow();
    moveWidgetCenter(&dialog, g_pMainWindow);
    dialog.exec();
    return true;
}

bool TDRCMD_EDIT_COLUMNCALCSELECTEDHOOPBARCOUNT(IWNZUIService*, IHXVService* service, WNZAction*)
{
    std::vector<qint64> ids;
    for (const IHXVElementDrawObj* object : service->state()->selection()->objects()) {
        // Other types in a mixed selection are skipped: two columns and a beam give two ids, and
        // the message counts 2.
        if (object->elementType() == TElementType::Column)
            ids.push_back(object->id());
    }
    // Without a selected column nothing is calculated, and the command still answers true.
    if (!ids.empty())
        calculateHoops(
            service, [&](const TDRColumnHoopAnalyzer& analyzer) { return analyzer.calcEdos(ids); },
            QStringLiteral("计算完成%1个柱").arg(ids.size()));
    return true;
}
