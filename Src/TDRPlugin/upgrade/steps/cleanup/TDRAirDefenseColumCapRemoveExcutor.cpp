/*
 * Empties eleven element tables of the target, whatever their records contain.
 */
#include "TDRAirDefenseColumCapRemoveExcutor.h"

#include "common/Guards.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRAirDefenseColumCapRemoveExcutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    // Lives until the function returns and so spans the clearing of all the tables; it has to be
    // created before clearTables is called.
    const DatabaseEdit edit(m_pTargetDB);
    clearTables(m_pTargetDB, {u"AirDefenseWallElement", u"ColumnCapElement", u"SpiralSlabElement",
                              u"RibbonOpeningElement", u"AbnormitySumpElement", u"CustomSumpElement",
                              u"AbnormityForceWallElement", u"ParamForceWallElement",
                              u"AbnormityFDBeamElement", u"ParamFDBeamElement", u"AbnormityWallHoleElement"});
    return true;
}
