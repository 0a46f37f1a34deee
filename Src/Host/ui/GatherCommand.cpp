/*
 * Runs the calculation of the whole building and shows its progress twice: in the local progress
 * display and, through commands, to a BIM host that follows along. gatherCalculate() brackets the
 * run with a log entry for undo and with the states 1 and 0, then passes what failed to
 * reportFailures(), which stays quiet when the list is empty.
 */
#include "GatherCommand.h"

#include "MainWindow.h"

#include "Host/model/CommandLog.h"
#include "Host/rebar/GatherCalculation.h"
#include "host/HXVControls.h"
#include "host/HXVWidgets.h"
#include "host/TDR4Socket.h"

namespace host {
namespace {

/// A BIM host that drives the workbench follows the calculation: it starts in state 1 and ends in state 0.
void reportProgress(const QString& key, const QVariant& value)
{
    TDRCommandMgr::instance()->executeCommand("cmdGatherCalcProgress", {{key, value}});
}

} // namespace

void gatherCalculate(IHXVService* service)
{
    ITDRProject* project = GetTDRProjectExtra(service);
    if (!project)
        return;

    const GatherCalculation calculation(*project);
    auto& log = static_cast<CommandLog&>(*service->commandLog());
    ShowProgress(calculation.objectCount(), "正在汇总计算");
    reportProgress("ProgressState", 1);
    reportProgress("ProgressInfo", "正在汇总计算");
    reportProgress("ProgressRange", calculation.objectCount());
    log.beginEntry();
    const int count = calculation.objectCount();
    // The callback remembers the last percent sent. With 1000 objects, 10 done sends 1 percent's
    // position and 11 to 19 send nothing. Starting at -1 lets the first call through even at 0
    // percent, and std::max avoids a division by zero.
    const QStringList failures = calculation.run([count, lastPercent = -1](int done) mutable {
        UpdateProgress(done);
        // In steps of a percent, so that a large building does not flood the link.
        if (const int percent = done * 100 / std::max(count, 1);
            percent != std::exchange(lastPercent, percent))
            reportProgress("ProgressPos", done);
    });
    log.endEntryUnlessEmpty("撤消 汇总计算", "恢复 汇总计算");
    HideProgress();
    reportProgress("ProgressState", 0);
    showStatus("汇总计算完成");
    reportFailures("汇总计算", failures);
}

void reportFailures(const QString& title, const QStringList& failures)
{
    // Keeps the box to a readable height: of 12 failures the first 10 are listed, followed by an
    // ellipsis line.
    constexpr int kMostFailuresShown = 10;
    if (!failures.isEmpty())
        HXVMessageBox::warning(g_pMainWindow, title,
                               "以下构件未能计算，其原有结果保持不变：\n"
                                   + failures.mid(0, kMostFailuresShown).join('\n')
                                   + (failures.size() > kMostFailuresShown ? "\n……" : ""));
}

} // namespace host
