/*
 * Recalculates the bars of the model's drawn objects, then updates the report data floor by floor.
 * The first pass recalculates bars, groups the element ids by floor and ends by completing the bar
 * store, which yields the failure count. The second pass works on those groups, so it has to
 * follow. Both report to the host's progress dialog.
 */
#include "TDRCommands.h"
#include "ToolWindowLaunch.h"
#include "common/Guards.h"
#include "host/TDRBars.h"
#include "host/TDRProgressDialog.h"

namespace {

/// Each id once, in the order of their first coming.
struct ElementIds
{
    void add(qint64 id)
    {
        if (!seen.contains(id))
            inOrder.push_back(id);
        seen.insert(id);
    }

    std::vector<qint64> inOrder;
    QSet<qint64> seen;
};

struct Recalculated
{
    QMap<qint64, ElementIds> elementsByFloor;
    int failures = 0;
};

void showProgress(qint64 done, int total)
{
    constexpr int kPercent = 100;
    if (!IsProgressDialogVisible())
        ShowProgressDialog(kPercent);
    // The callers pass a total of at least 1, as they call from inside a loop over the counted
    // items. The product is 64-bit because done is a qint64; 3 of 8 gives 37.
    UpdateProgressDialog(int(done * kPercent / total));
}

Recalculated recalculateBars(IHXVService* service, ITDRProject* project)
{
    const QList<IHXVElementDrawObj*> objects =
        service->model()->drawObjManager()->query(kAnyFloor, kAnyElementType);
    Recalculated result;
    ITDRBarStore* store = nullptr;
    int done = 0;
    for (IHXVElementDrawObj* object : objects) {
        showProgress(++done, objects.size());
        const std::unique_ptr<ITDRBars> bars = project->GetModelBars(object);
        if (!bars)
            continue;
        for (int i = 0; i < bars->count(); ++i) {
            bars->item(i)->setOutdated(true);
            bars->item(i)->recalculate();
        }
        // Objects without bars add nothing, so a floor that has none gets no entry and no report
        // update.
        if (bars->count() > 0)
            result.elementsByFloor[object->floorId()].add(object->element()->id());
        // The store is used after the bars object that named it is gone, so it must outlive that
        // object.
        if (!store)
            store = bars->store();
    }
    // Completing comes once, after the last recalculation. If no object had a bar set, there is no
    // store and failures stays 0.
    if (store)
        result.failures = store->complete();
    return result;
}

} // namespace

bool TDRCMD_EDIT_RECALCBARS(IWNZUIService*, IHXVService* service, WNZAction*)
{
    ITDRProject* project = GetTDRProjectExtra(service);
    if (!project)
        return false;
    makeWayForToolWindow(service);

    InitProgressDialog(g_pMainWindow, "重新计算", "正在重新计算……");
    const UndoEntry undo({"撤销 重新计算下料长度", "恢复重新计算下料长度"});
    const Recalculated result = recalculateBars(service, project);

    InitProgressDialog(g_pMainWindow, "重新汇总报表数据", "正在重新汇总……");
    int done = 0;
    for (const ElementIds& elements : result.elementsByFloor) {
        showProgress(++done, result.elementsByFloor.size());
        TDRCollectDataUpdateExecutor(service, project, elements.inOrder).update();
    }
    if (IsProgressDialogVisible()) {
        const QString failures = QStringLiteral("%1个图元未能重算，其原有结果保持不变").arg(result.failures);
        FinishedProgressDialog("重新计算汇总完成", result.failures > 0 ? failures : QString());
    }
    return true;
}
