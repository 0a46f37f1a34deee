/*
 * Times automatic marking, the opening of the calculate window, and the calculation itself. To
 * give each iteration the same start, the marks are cancelled, the window is closed or the
 * calculation is undone while the clock is stopped.
 */
#include "Bench.h"

#include "host/HXVControls.h"

#include <QAbstractButton>

namespace bench {
namespace {

/// The work is on the lower floor, whose bars are connected to those of the upper.
constexpr Sizes kTwoFloors{{2, kOneFloor.small.grid}, {2, kOneFloor.large.grid}};

QWidget* openCalculateWindow()
{
    QWidget* window = run("TDR_ColumnClassifyCalculateAc");
    pickAll();
    settle();
    return window;
}

void autoMark(benchmark::State& state, Size size)
{
    open(size);
    for (auto _ : state) {
        untimed(state, [] { run("TDR_EditColumnCancelMarkAc"); });
        run("TDR_EditColumnAutoMarkAc");
        settle();
    }
}

void loadCalculateWindow(benchmark::State& state, Size size)
{
    open(size);
    for (auto _ : state) {
        openCalculateWindow();
        untimed(state, [] { HXVModellessMgr::getInstance()->onBeforeClose(); });
    }
}

void calculateColumns(benchmark::State& state, Size size)
{
    IHXVService* service = open(size);
    // The window stays open through the loop, so the button is looked up only once.
    auto* calculate = openCalculateWindow()->findChild<QAbstractButton*>("CalculateButton");
    for (auto _ : state) {
        calculate->click();
        settle();
        // Without the undo, the next click would calculate columns that already hold the results
        // of this one.
        untimed(state, [service] {
            service->commandLog()->undo();
            settle();
        });
    }
}

const Case kAutoMark("AutoMark", kTwoFloors, autoMark);
const Case kLoadCalculateWindow("LoadCalculateWindow", kTwoFloors, loadCalculateWindow);
const Case kCalculateColumns("CalculateColumns", kTwoFloors, calculateColumns);

} // namespace
} // namespace bench
