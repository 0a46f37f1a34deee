/*
 * Times the floor settings dialog from its construction, through a new height in each row, to its
 * acceptance and the repaint.
 */
#include "Bench.h"
#include "Host/ui/FloorSettingsDialog.h"

#include <QTableWidget>

namespace bench {
namespace {

/// Every storey's height typed at once, as for a whole tall building, and 确定.
void setEveryStoreyHeight(benchmark::State& state, Size size)
{
    IHXVService* service = open(size);
    // The sign flips after each round, so a storey of 3000 goes to 3100 and back to 3000. Every
    // round thus makes a real change, and the heights do not drift.
    double rise = 100;
    for (auto _ : state) {
        host::FloorSettingsDialog dialog(service, &workbench().window());
        auto* table = dialog.findChild<QTableWidget*>();
        for (int row = 0; row < table->rowCount(); ++row) {
            QTableWidgetItem* height = table->item(row, 2);
            height->setData(Qt::EditRole, height->data(Qt::EditRole).toDouble() + rise);
        }
        dialog.accept();
        if (dialog.result() != QDialog::Accepted)
            state.SkipWithError("refused");
        rise = -rise;
        settle();
    }
}

const Case kSetEveryStoreyHeight("SetEveryStoreyHeight", kWholeProject, setEveryStoreyHeight);

} // namespace
} // namespace bench
