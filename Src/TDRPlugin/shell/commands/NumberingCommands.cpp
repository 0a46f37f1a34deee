/*
 * Opens the numbering windows through launchToolWindow, which closes the shown tool window and
 * ends the running command before it constructs the new one. The beam command also passes an
 * element type taken from the current context, while the other windows get just the service, the
 * UI service and the main window.
 */
#include "TDRCommands.h"
#include "ToolWindowLaunch.h"
#include "numbering/TDRBeamNumberFrm.h"
#include "numbering/TDRColumnNumberFrm.h"
#include "numbering/TDRNegReinforcementNumberFrm.h"
#include "numbering/TDRSlabNumberFrm.h"
#include "numbering/TDRWallNumberFrm.h"

bool TDRCMD_EDIT_BeamNumber(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    const bool inFoundation = service->state()->contextCode() == HostContext::FoundationBeam;
    // Any context other than FoundationBeam gives Beam. The type is passed at construction, so a
    // later change of context does not reach the window through this argument.
    launchToolWindow<TDRBeamNumberFrm>(service, uiService, g_pMainWindow,
                                       inFoundation ? TElementType::FoundationBeam : TElementType::Beam);
    return true;
}

bool TDRCMD_EDIT_ColumnNumber(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    launchToolWindow<TDRColumnNumberFrm>(service, uiService, g_pMainWindow);
    return true;
}

bool TDRCMD_EDIT_NegReinforcementNumber(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    launchToolWindow<TDRNegReinforcementNumberFrm>(service, uiService, g_pMainWindow);
    return true;
}

bool TDRCMD_EDIT_SlabNumber(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    launchToolWindow<TDRSlabNumberFrm>(service, uiService, g_pMainWindow);
    return true;
}

bool TDRCMD_EDIT_WallNumber(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    launchToolWindow<TDRWallNumberFrm>(service, uiService, g_pMainWindow);
    return true;
}
