/*
 * Returns the design result to the BIM host. A null service fails silently, while a failed export
 * warns the user before false is returned.
 */
#include "TDRCommands.h"
#include "host/HXVControls.h"
#include "host/HXVWidgets.h"
#include "project/messages/TDRDesignResultExport.h"

#include <QCoreApplication>

bool TDR4SRV_EXPORTTOHALVARC(IWNZUIService*, IHXVService* service, WNZAction*)
{
    if (!service)
        return false;
    if (exportDesignResultToNVA(service))
        return true;
    HXVMessageBox::warning(
        g_pMainWindow, QCoreApplication::translate("TDRServiceMgr", "提示"),
        QCoreApplication::translate("TDRServiceMgr", "无法写出交换文件，设计结果未能返回BIM"));
    return false;
}
