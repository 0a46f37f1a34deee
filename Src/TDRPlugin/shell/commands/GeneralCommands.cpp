#include "TDRCommands.h"
#include "host/HXVWidgets.h"
#include "shell/TDRUIPlugin.h"
#include "shell/WNZLicenceNoticeDialog.h"

bool tdrAboutQt(IWNZUIService*, IHXVService*, WNZAction*)
{
    WNZLicenceNoticeDialog("5.6.3", g_pMainWindow, "Ch").exec();
    return true;
}

bool tdrColumnDetailCheckButtonEnable(IWNZUIService*, IHXVService*, WNZAction*)
{
    return !isColumnWindowShown();
}
