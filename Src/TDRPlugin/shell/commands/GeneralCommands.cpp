/*
 * Toggles the bar editing dock, shows the Qt licence notice and answers whether the column detail
 * check button is enabled. The dock is switched through its accessible description, not by showing
 * or hiding it here.
 */
#include "TDRCommands.h"
#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/HXVWidgets.h"
#include "host/RBQBarViewer.h"
#include "shell/TDRUIPlugin.h"
#include "shell/WNZLicenceNoticeDialog.h"

bool TDRCMD_EDIT_BARSFRAME(IWNZUIService*, IHXVService* service, WNZAction*)
{
    // The host shows or hides the dock afterwards, by whether it has a description.
    TDRBarsFrame* frame = TDRBarsFrame::tdrEditBarsFrame(service);
    if (frame->isVisible()) {
        frame->setAccessibleDescription({});
        return true;
    }
    // Unless bar lines are shown in 3D, the dock starts empty: selection and bars are cleared and
    // the running command is interrupted as if by Escape.
    if (!CVKBarLine3dDisplayAssistant::g_bBarLine3d) {
        SelectionUpdate(service)->clear();
        frame->setBars(nullptr);
        service->commandManager()->interruptCommand(IHXVCommandManager::AsIfEscape);
    }
    frame->setAccessibleDescription(TDRBarsFrame::kName);

    // The beam dock is hidden only when the current element is no kind of beam.
    const int elementType = service->state()->currentElementType();
    if (elementType != TElementType::Beam && elementType != TElementType::FoundationBeam)
        g_pUIService->frameManager()->setDockFrameVisible("RBQ_BeamYWBZWidget", false);
    return true;
}

bool tdrAboutQt(IWNZUIService*, IHXVService*, WNZAction*)
{
    if (refusedInSilentMode("静默模式下不显示关于 Qt"))
        return true;
    WNZLicenceNoticeDialog("5.6.3", g_pMainWindow, "Ch").exec();
    return true;
}

// False while a column window is shown.
bool tdrColumnDetailCheckButtonEnable(IWNZUIService*, IHXVService*, WNZAction*)
{
    return !isColumnWindowShown();
}
