/*
 * Clears seven element tables of the target within one edit. Success means only that both
 * databases were there, as clearTables reports nothing back here.
 */
#include "TDRStripAndStairRemoveExcutor.h"

#include "common/Guards.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRStripAndStairRemoveExcutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    const DatabaseEdit edit(m_pTargetDB);
    clearTables(m_pTargetDB,
                {u"SlabStripElement", u"FDSlabStripElement", u"StairElement", u"StairWellElement",
                 u"SpiralFlightElement", u"FlightElement", u"SlabHaunchElement"});
    return true;
}
