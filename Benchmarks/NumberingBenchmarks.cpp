/*
 * Times the numbering of columns, beams and slabs, and the undo of it. startNumbering() leaves the
 * command waiting for a pick, and each pickAll() answers it anew, so the button is clicked once
 * per case, before the loop.
 */
#include "Bench.h"

#include <QPushButton>

namespace bench {
namespace {

void startNumbering(const QString& actionId)
{
    run(actionId)->findChild<QPushButton*>("bt_Select")->click();
    settle();
}

void numberAll(benchmark::State& state, const QString& actionId)
{
    startNumbering(actionId);
    for (auto _ : state) {
        pickAll();
        settle();
    }
}

void numberColumns(benchmark::State& state, Size size)
{
    open(size);
    numberAll(state, "TDR_EditColumnNumberAc");
}

void numberBeams(benchmark::State& state, Size size)
{
    open(size)->state()->setCurrentElementType(TElementType::Beam);
    numberAll(state, "TDR_EditBeamNumberAc");
}

void numberSlabs(benchmark::State& state, Size size)
{
    open(size)->state()->setCurrentElementType(TElementType::Slab);
    run("CVK_GatherCalcAc");
    numberAll(state, "TDR_EditSlabNumberAc");
}

void undoNumbering(benchmark::State& state, Size size)
{
    IHXVService* service = open(size);
    startNumbering("TDR_EditColumnNumberAc");
    for (auto _ : state) {
        // Numbers the columns off the clock, so that each timed undo has a numbering to take back.
        untimed(state, pickAll);
        service->commandLog()->undo();
        settle();
    }
}

const Case kNumberColumns("NumberColumns", kOneFloor, numberColumns);
const Case kNumberBeams("NumberBeams", kOneFloor, numberBeams);
const Case kNumberSlabs("NumberSlabs", kOneFloor, numberSlabs);
const Case kUndoNumbering("UndoNumbering", kOneFloor, undoNumbering);

} // namespace
} // namespace bench
