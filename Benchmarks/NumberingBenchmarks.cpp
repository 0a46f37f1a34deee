#include "Bench.h"

#include <QPushButton>

namespace bench {
namespace {

void startNumbering(const QString& actionId)
{
    run(actionId)->findChild<QPushButton*>("bt_Select")->click();
    settle();
}

void numberColumns(benchmark::State& state, Size size)
{
    open(size);
    startNumbering("TDR_EditColumnNumberAc");
    for (auto _ : state) {
        pickAll();
        settle();
    }
}

void undoNumbering(benchmark::State& state, Size size)
{
    IHXVService* service = open(size);
    startNumbering("TDR_EditColumnNumberAc");
    for (auto _ : state) {
        untimed(state, pickAll);
        service->commandLog()->undo();
        settle();
    }
}

const Case kNumberColumns("NumberColumns", kOneFloor, numberColumns);
const Case kUndoNumbering("UndoNumbering", kOneFloor, undoNumbering);

} // namespace
} // namespace bench
