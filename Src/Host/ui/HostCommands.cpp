#include "HostCommands.h"

#include "FloorSettingsDialog.h"
#include "GatherCommand.h"
#include "host/CVKDomainModel.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"
#include "host/HXVWidgets.h"
#include "host/WNZCommon.h"
#include "plan/PlanView.h"

namespace host {
namespace {

void select(IHXVService* service)
{
    service->commandManager()->interruptCommand(IHXVCommandManager::AsIfEscape);
}

void deleteSelection(IHXVService* service)
{
    const std::vector<IHXVElementDrawObj*> objects = service->state()->selection()->objects();
    if (objects.empty())
        return;
    if (std::any_of(objects.begin(), objects.end(), std::mem_fn(&IHXVElementDrawObj::isLocked))) {
        HXVMessageBox::information(g_pMainWindow, "提示", "选中的图元中有已锁定的，请先解锁");
        return;
    }
    service->commandLog()->beginEntry();
    for (IHXVElementDrawObj* object : objects)
        service->model()->drawObjManager()->remove(object);
    service->commandLog()->endEntry("撤消 删除", "恢复 删除");
}

void zoomToFit(IHXVService*)
{
    static_cast<PlanView*>(g_pHXVMainForm->modelViewer())->zoomToFit();
}

template <int Storeys>
void showNeighbourFloor(IHXVService*)
{
    static_cast<PlanView*>(g_pHXVMainForm->modelViewer())->showNeighbourFloor(Storeys);
}

struct HostCommand
{
    const char* name;
    void (*run)(IHXVService* service);
};

constexpr HostCommand kHostCommands[] = {
    {"ZNCMD_SELECT", select},
    {"ZNCMD_DELETE", deleteSelection},
    {"ZNCMD_GATHERCALC", gatherCalculate},
    {"ZNCMD_ZOOMALL", zoomToFit},
    {"ZNCMD_FLOORSETTING", showFloorSettings},
    {"ZNCMD_SHOWCURFLOOR", showNeighbourFloor<0>},
    {"ZNCMD_SHOWDOWNFLOOR", showNeighbourFloor<-1>},
    {"ZNCMD_SHOWUPFLOOR", showNeighbourFloor<1>},
};

} // namespace

void registerHostCommands()
{
    for (const HostCommand& command : kHostCommands) {
        HXVCustomFunctionImp::getInstance()->addCustomFunction(
            command.name, [run = command.run](IWNZUIService*, IHXVService* service, WNZAction*) {
                if (service)
                    run(service);
                return service != nullptr;
            });
    }
}

void buildHostPages(IWNZRibbonBuilder& ribbon)
{
    ribbon.addGroup("工程设置", "钢筋设置", {});
    ribbon.addButton(drawPageName(), "选择", "CVK_SelAc", IWNZRibbonBuilder::Large, false);
    ribbon.addButton(drawPageName(), "修改", "CVK_DeleteAc", IWNZRibbonBuilder::Large, false);
    ribbon.addButton(drawPageName(), "视图", "CVK_ZoomAllAc", IWNZRibbonBuilder::Large, false);
}

} // namespace host
