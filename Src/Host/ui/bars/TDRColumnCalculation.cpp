// The parts of the column checks and the column calculation that talk to the user.

#include "Host/rebar/GatherCalculation.h"
#include "Host/rebar/column/ColumnCalculation.h"
#include "Host/rebar/column/ColumnChecks.h"
#include "Host/ui/GatherCommand.h"
#include "Host/ui/MainWindow.h"
#include "host/HXVControls.h"
#include "host/TDRProgressDialog.h"

// Returns true only when there are no findings, and then reports to the status line instead of a
// message box. Of 30 findings the box lists the first 12, followed by a line with the total of 30.
bool TDRColumnCalculateChecker::ColumnCheckAll(const std::vector<IHXVElementDrawObj*>& columns)
{
    constexpr int kMostLines = 12;
    const QStringList findings = host::checkColumns(columns);
    if (findings.isEmpty()) {
        host::showStatus(QStringLiteral("已检查%1个柱，未发现问题").arg(columns.size()));
        return true;
    }
    QStringList lines = findings.mid(0, kMostLines);
    if (findings.size() > kMostLines)
        lines << QStringLiteral("……共%1个问题").arg(findings.size());
    HXVMessageBox::warning(g_pMainWindow, "柱检查", lines.join('\n'));
    return false;
}

void TDRColumnClassifyCalculate::doCalculate(QWidget* parent)
{
    // The dialog needs its maximum before the work starts, so the columns of all storeys are
    // counted first.
    size_t total = 0;
    for (const auto& storey : *m_groups)
        total += storey->columnInfos().size();
    InitProgressDialog(parent, "纵筋计算", "正在计算柱纵筋...");
    ShowProgressDialog(int(total));

    int done = 0;
    for (const auto& storey : *m_groups) {
        for (const auto& column : storey->columnInfos()) {
            calculateEDO(*column, *storey);
            // Advances for a column that was skipped or failed too, so that the count ends at the
            // total.
            UpdateProgressDialog(++done);
        }
    }
    FinishedProgressDialog("柱纵筋计算完成");
}

void TDRColumnClassifyCalculate::calculateEDO(const TDRUpperUnderColumnInfo& column,
                                              const TDRColumnStructFloorHeight& storey)
{
    // Columns are held by id, and one that is no longer found is passed over without being noted
    // as a failure.
    IHXVElementDrawObj* edo = m_project->service()->model()->drawObjManager()->findById(column.edoId);
    if (!edo)
        return;
    if (const HXVResult result = host::calculateColumnIn(*m_project->barCommandModel(), edo, storey); !result)
        m_failures << host::describeFailure(edo, result);
}

void TDRColumnClassifyCalculate::reportFailures()
{
    m_failures.removeDuplicates();
    // The exchange empties m_failures as it hands them over, so a later run does not report them
    // again.
    host::reportFailures("纵筋计算", std::exchange(m_failures, {}));
}
