/*
 * Sets the Mirror and LocalCorrdinate scripts of certain custom line shapes to the same fields of
 * the shape reached through PID.
 */
#include "TDRPCWallUnitStrategiesUpgradeExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRPCWallUnitStrategiesUpgradeExecutor::execUpgrade()
{
    if (!hasDatabases() || !hasTables(m_pTargetDB, {u"CustomLineSolidShape"}))
        return false;
    // Both bounds are included, so types 1209 and 1215 stay as they are.
    for (const HXVDBRecord shape : m_pTargetDB->GetTable(u"CustomLineSolidShape")
                                       ->Query("ElementTypeID >= 1210 && ElementTypeID <= 1214")) {
        shape.setScript(u"Mirror", "CustomLineSolidShape(PID~).Mirror");
        shape.setScript(u"LocalCorrdinate", "CustomLineSolidShape(PID~).LocalCorrdinate");
    }
    return true;
}
