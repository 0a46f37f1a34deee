/*
 * Starts the exports of bar data, diagrams and cutting tables. The host's context code decides
 * which selection window opens or which element type a host command receives. Windows or commands
 * already active are dealt with first in the exports that depend on the context.
 */
#include "TDRCommands.h"
#include "ToolWindowLaunch.h"
#include "common/HostUtils.h"
#include "host/TDRBusinessOperExports.h"

namespace {

/// Which members the host's diagram export is to offer first, by the context that it is started from.
struct DiagramExport
{
    int contextCode;
    int elementType;
};

// Several contexts share one element type: WallHole, for example, exports as ShearWall. The beam
// contexts are missing because the command handles them before it searches here.
constexpr DiagramExport kDiagramExports[] = {
    {HostContext::Column, TElementType::Column},
    {HostContext::ShearWall, TElementType::ShearWall},
    {HostContext::WallHole, TElementType::ShearWall},
    {HostContext::RaftFoundation, TElementType::RaftFoundation},
    {HostContext::RaftMainBar, TElementType::RaftFoundation},
    {HostContext::Raft, TElementType::RaftFoundation},
    {HostContext::SumpPit, TElementType::RaftFoundation},
    {HostContext::Slab, TElementType::Slab},
    {HostContext::SlabForceBar, TElementType::Slab},
    {HostContext::NegReinforcement, TElementType::Slab},
    {HostContext::SlabHole, TElementType::Slab},
    {HostContext::FloorSlabBand, TElementType::Slab},
};

} // namespace

bool TDRCMD_EDIT_EXPORTTOTDR3(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    makeWayForToolWindow(service);
    const int context = service->state()->contextCode();
    // In a context that is neither column nor beam no window opens, yet the command still returns
    // true.
    if (context == HostContext::Column) {
        showToolWindow(new TDRExportToTDR3TypeSelectDlg(service, uiService, g_pMainWindow));
    } else if (context == HostContext::FoundationBeam || context == HostContext::Beam) {
        // This one opens where it is put, at the size that it is made with.
        auto* window = new TDRExportToTDR3BeamSelectDlg(service, uiService, g_pMainWindow);
        showModeless(window);
        moveWidgetCenter(window, g_pMainWindow);
    }
    return true;
}

bool TDRCMD_EDIT_DATAEXPORTTOTDR3(IWNZUIService*, IHXVService* service, WNZAction*)
{
    // A refusal returns true as well, so the caller cannot tell it from an export.
    if (refusedInSilentMode("静默模式下不能导出钢筋数据"))
        return true;
    TDRBarsExportToTDR3Dlg dialog(service, g_pMainWindow);
    // Whatever tool window is shown is closed before exec() blocks in the modal dialog.
    if (QWidget* shown = HXVModellessMgr::getInstance()->getCurShowWidget())
        shown->close();
    moveWidgetCenter(&dialog, g_pMainWindow);
    // The selection is read from the dialog after it has closed, which works because it lives on
    // the stack until the function returns. Cancelling exports nothing.
    if (dialog.exec() == QDialog::Accepted)
        TDRDataExportManger(service, GetTDRProjectExtra(service)).exportData(dialog.getSelectedEntIds());
    return true;
}

bool TDRCMD_EDIT_EXPORTARRANGEDIAGRAM(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    service->commandManager()->endRunningCommand();
    closeShownToolWindow();
    const int context = service->state()->contextCode();
    if (context == HostContext::FoundationBeam || context == HostContext::Beam) {
        showToolWindow(new TDRExportArrangeDiagramTypeSelectDlg(
            service, uiService, g_pMainWindow,
            context == HostContext::FoundationBeam ? TElementType::FoundationBeam : TElementType::Beam));
        return true;
    }
    // The loop does not stop at a match, so a context must stay listed only once; a second row
    // would run the command again. A context that is not listed runs nothing.
    for (const DiagramExport& diagrams : kDiagramExports) {
        if (diagrams.contextCode == context)
            service->commandManager()->runCommand(kExportArrangeDiagramCommand, {}, diagrams.elementType);
    }
    return true;
}

bool TDRCMD_EDIT_EXPORTCUTTINGTABLETOCAD(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    launchToolWindow<TDRExportCuttingTableTypeSelectDlg>(service, uiService, g_pMainWindow);
    return true;
}
