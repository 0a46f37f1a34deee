#include "GatherCommand.h"

#include "Host/model/CommandLog.h"
#include "Host/rebar/GatherCalculation.h"
#include "host/HXVControls.h"
#include "host/HXVWidgets.h"

namespace host {

void gatherCalculate(IHXVService* service)
{
    ITDRProject* project = GetTDRProjectExtra(service);
    if (!project)
        return;

    const GatherCalculation calculation(*project);
    auto& log = static_cast<CommandLog&>(*service->commandLog());
    ShowProgress(calculation.objectCount(), "正在汇总计算");
    log.beginEntry();
    const QStringList failures = calculation.run(UpdateProgress);
    log.endEntryUnlessEmpty("撤消 汇总计算", "恢复 汇总计算");
    HideProgress();
    reportFailures("汇总计算", failures);
}

void reportFailures(const QString& title, const QStringList& failures)
{
    constexpr int kMostFailuresShown = 10;
    if (!failures.isEmpty())
        HXVMessageBox::warning(g_pMainWindow, title,
                               "以下构件未能计算，其原有结果保持不变：\n"
                                   + failures.mid(0, kMostFailuresShown).join('\n')
                                   + (failures.size() > kMostFailuresShown ? "\n……" : ""));
}

} // namespace host
