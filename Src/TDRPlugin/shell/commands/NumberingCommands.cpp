#include "TDRCommands.h"
#include "ToolWindowLaunch.h"
#include "numbering/TDRColumnNumberFrm.h"

bool TDRCMD_EDIT_ColumnNumber(IWNZUIService* uiService, IHXVService* service, WNZAction*)
{
    launchToolWindow<TDRColumnNumberFrm>(service, uiService, g_pMainWindow);
    return true;
}
