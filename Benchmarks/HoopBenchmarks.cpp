#include "Bench.h"

#include "host/HXVControls.h"

#include <QListView>

namespace bench {
namespace {

/// Up to the folders of the foundation type, which holds every column of a lowest floor.
void loadHoopWindow(benchmark::State& state, Size size)
{
    constexpr int kRootedOnNoColumn = 3;
    open(size);
    for (auto _ : state) {
        auto* types = run("TDR_ColumnSetHoopBarCountAc")->findChild<QListView*>("listView_ColumnType");
        pickAll();
        types->setCurrentIndex(types->model()->index(kRootedOnNoColumn, 0));
        emit types->clicked(types->currentIndex());
        settle();
        untimed(state, [] { HXVModellessMgr::getInstance()->onBeforeClose(); });
    }
}

void recalculate(benchmark::State& state, Size size)
{
    open(size);
    run("CVK_GatherCalcAc");
    for (auto _ : state) {
        run("TDR_EditRecalcBarAc");
        settle();
    }
}

const Case kLoadHoopWindow("LoadHoopWindow", kOneFloor, loadHoopWindow);
const Case kRecalculate("Recalculate", kWholeProject, recalculate);

} // namespace
} // namespace bench
