// The parts of the hoop calculation that talk to the user.

#include "Host/rebar/GatherCalculation.h"
#include "Host/rebar/column/ColumnHoops.h"
#include "Host/rebar/column/Columns.h"
#include "Host/store/Records.h"
#include "Host/ui/GatherCommand.h"
#include "host/HXVControls.h"
#include "host/HXVWidgets.h"
#include "host/TDRProgressDialog.h"

// True when no column lacks marks, which includes an empty list; otherwise the user is told how
// many do.
bool TDRColumnCalculateChecker::ColumnAllMarkCheck(const std::vector<IHXVElementDrawObj*>& columns)
{
    const auto unmarked = std::count_if(columns.begin(), columns.end(), std::not_fn(host::isFullyMarked));
    if (unmarked > 0)
        HXVMessageBox::warning(g_pMainWindow, "柱检查",
                               QStringLiteral("有%1个柱的纵筋未完全标记，请先标记").arg(unmarked));
    return unmarked == 0;
}

void genBars(IHXVService* service, const std::vector<TDRColumnCalcSBELineBars>& lineBars)
{
    ITDRProject* project = GetTDRProjectExtra(service);
    if (!project)
        return;

    QStringList failures;
    {
        // The inner block ends this edit before the failures are reported, so it does not stay
        // open during the report.
        const host::ScopedEdit edit(*project->barDatabase());
        ShowProgressDialog(int(lineBars.size()));
        int done = 0;
        for (const TDRColumnCalcSBELineBars& hoops : lineBars) {
            // A failure is noted and the loop goes on, so one column does not keep the hoops of
            // the following ones from being stored.
            if (const HXVResult result = host::storeColumnHoops(*project, hoops); !result)
                failures << host::describeFailure(hoops.column, result);
            UpdateProgressDialog(++done);
        }
    }
    failures.removeDuplicates();
    host::reportFailures("箍筋计算", failures);
}
