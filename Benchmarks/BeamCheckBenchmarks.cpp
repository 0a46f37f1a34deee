/*
 * Times how long the two beam checks take to open on one floor whose members are calculated
 * beforehand. The current element type is switched to beams before the clock starts, and each
 * window is closed off the clock before the next check opens.
 */
#include "Bench.h"

#include "Sample/MemberDetails.h"
#include "host/HXVControls.h"

namespace bench {
namespace {

/// Opens both checks on all beams of the floor.
void loadBeamCheck(benchmark::State& state, Size size)
{
    IHXVService* service = open(size);
    sample::calculateMembers(*service);
    service->state()->setCurrentElementType(TElementType::Beam);
    settle();

    for (auto _ : state) {
        for (const char* action : {"TDR_BeamSameNameCalcResultCheckAc", "TDR_BeamSameNameYWBZCheckAc"}) {
            if (!run(action))
                return state.SkipWithError("The check did not open.");
            settle();
            untimed(state, [] { HXVModellessMgr::getInstance()->onBeforeClose(); });
        }
    }
}

const Case kLoadBeamCheck("LoadBeamCheck", kOneFloor, loadBeamCheck);

} // namespace
} // namespace bench
