/*
 * Empties the extra bar fields of elements and the custom hoops of beams. The hoops sit inside the
 * "BeamSpans" stream, so each beam's spans are loaded, cleared one by one and saved again as a
 * whole.
 */
#include "TDRClearOtherHoopBarExecutor.h"

#include "host/BeamSpans.h"
#include "upgrade/Tables.h"

using namespace Tables;

namespace {

void clearCustomHoops(HXVDBRecord beam)
{
    TRBQBeamSpans spans;
    if (!spans.loadFromStream(beam.getStream(u"BeamSpans")))
        return; // writing back what could be read would lose the rest

    bool changed = false;
    for (int i = 0; i < spans.getCount(); ++i) {
        TRBQCustomHoopBars& hoops = spans.getItems(i).customHoopBars;
        // Must be noted before the text is cleared; a beam without custom hoops is then not
        // written at all.
        changed = changed || !hoops.getAsString().isEmpty();
        hoops.setAsString({});
    }
    if (changed)
        beam.setStream(u"BeamSpans", spans.saveToStream());
}

} // namespace

bool TDRClearOtherHoopBarExecutor::execUpgrade()
{
    for (const HXVDBRecord element : recordsOf(m_pTargetDB, u"Element")) {
        // Elements with both fields already empty are not written.
        if (!element.getString(u"ExtraBar").isEmpty() || !element.getString(u"ExtraHoopBar").isEmpty()) {
            element.setString(u"ExtraBar", {});
            element.setString(u"ExtraHoopBar", {});
        }
    }
    for (const HXVDBRecord beam : recordsOf(m_pTargetDB, u"BeamEDO"))
        clearCustomHoops(beam);
    return true;
}
