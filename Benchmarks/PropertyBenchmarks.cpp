/*
 * Times writing one property to every column of the floor through a property sheet. The columns
 * are selected once, in a single update, before the clock starts.
 */
#include "Bench.h"
#include "Host/model/PropertySheet.h"

namespace bench {
namespace {

void setPropertyOnSelection(benchmark::State& state, Size size)
{
    IHXVService* service = open(size);
    IHXVSelection* selection = service->state()->selection();
    selection->beginUpdate();
    for (IHXVElementDrawObj* column : service->state()->currentFloor()->drawObjs({TElementType::Column}))
        selection->add(column);
    selection->endUpdate();
    settle();

    // The value rises with each round, from 401 to 405 over five, so that no write repeats the
    // height already set.
    int height = 400;
    for (auto _ : state) {
        const host::PropertySheet sheet(service, selection->objects());
        if (!sheet.write(*host::findPropertySchema("ColumnBeamHeight"), QString::number(++height)))
            state.SkipWithError("refused");
        settle();
    }
}

const Case kSetPropertyOnSelection("SetPropertyOnSelection", kOneFloor, setPropertyOnSelection);

} // namespace
} // namespace bench
