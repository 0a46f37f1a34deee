/*
 * Marks, checks and calculates columns. The three mark commands differ only in the steps and undo
 * texts that they pass to markCurrentFloor(). The check runs directly on the floor's columns,
 * while the classified calculation opens a window and starts its pick at once.
 */
#include "TDRCommands.h"
#include "ToolWindowLaunch.h"
#include "column/calculate/TDRColumnClassifyCalculateFrm.h"
#include "column/calculate/TDRColumnClassifyCalculateWidget.h"
#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/TDRColumnModel.h"
#include "host/TDRModel.h"

#include <QCoreApplication>

namespace {

// Bits, so that steps can be joined: a reset passes Clear | Mark, which is 3, and runs both.
enum MarkStep { Clear = 0x1, Mark = 0x2 };

bool markCurrentFloor(IHXVService* service, int steps, const UndoTexts& texts)
{
    ITDRProject* project = GetTDRProjectExtra(service);
    const IHXVFloor* floor = service->state()->currentFloor();
    // Only marking reads a setting from the project, so clearing works without one.
    if (!floor || ((steps & Mark) && !project))
        return false;

    // One undo entry covers both steps, so a reset is undone as a whole. The guards end in reverse
    // order: the edit closes before the undo entry does.
    const UndoEntry undo(texts);
    const ModelEdit edit(service->model());
    const QList<IHXVElementDrawObj*> columns =
        service->model()->drawObjManager()->query(floor->id(), TElementType::Column);
    // Clearing comes first; the other way round a reset would wipe the marks just made.
    if (steps & Clear)
        TDRColumnStraightBarAutoMarkOperation::clearMark(columns);
    if (steps & Mark)
        TDRColumnStraightBarAutoMarkOperation::autoMark(
            project->getGeneralCalcSettingManager()->connectRange(), columns);
    return true;
}

} // namespace

bool TDRCMD_EDIT_COLUMN_AUTOMARK(IWNZUIService*, IHXVService* service, WNZAction*)
{
    return markCurrentFloor(service, Mark, {"撤销 自动标记", "自动标记"});
}

bool TDRCMD_EDIT_COLUMN_CANCELMARK(IWNZUIService*, IHXVService* service, WNZAction*)
{
    return markCurrentFloor(service, Clear, {"撤销 取消标记", "取消标记"});
}

bool TDRCMD_EDIT_COLUMN_RESETMARK(IWNZUIService*, IHXVService* service, WNZAction*)
{
    return markCurrentFloor(service, Clear | Mark, {"撤销 重置标记", "重置标记"});
}

bool TDRCMD_EDIT_COLUMNCHECKCURFLOOR(IWNZUIService*, IHXVService* service, WNZAction*)
{
    const IHXVFloor* floor = GetTDRProjectExtra(service) ? service->state()->currentFloor() : nullptr;
    if (!floor)
        return false;
    const auto columns = floor->drawObjs({TElementType::Column, TElementType::OtherColumn});
    // A floor without columns still counts as success.
    if (!columns.isEmpty())
        TDRColumnCalculateChecker::ColumnCheckAll({columns.begin(), columns.end()});
    return true;
}

bool TDRCMD_EDIT_COLUMNCLASSIFYCALCULATE(IWNZUIService*, IHXVService* service, WNZAction*)
{
    if (!GetTDRProjectExtra(service))
        return false;
    const auto* window = launchToolWindow<TDRColumnClassifyCalculateFrm>(service, g_pMainWindow);
    setHostEditPanelsEnabled(service, false);
    window->classifyCalculateWidget()->onPickUpColumn();
    QCoreApplication::processEvents();
    return true;
}
