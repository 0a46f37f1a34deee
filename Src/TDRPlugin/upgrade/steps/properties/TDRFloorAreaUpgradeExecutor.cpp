/*
 * Replaces the stored floor area of construct objects with a script that takes the area of the
 * outline and divides it by 1000000, so an outline of 5000 by 4000 gives 20.
 */
#include "TDRFloorAreaUpgradeExecutor.h"

#include "common/Guards.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRFloorAreaUpgradeExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    // clang-format off
    const QString script = "HXV_IF_ENT\n HXV_ELSE\n void main()\n {SetDouble(GetPolygonArea(SolidShape(ShapeID~).WorldPoly) / 1000000.0);}\n HXV_END";
    // clang-format on
    const TableNames tables = {u"EarthWorkConstructEdo", u"BaseConstructEdo",     u"SubjectConstructEdo",
                               u"SecondaryConstructEdo", u"DecorateConstructEdo", u"OtherConstructEdo",
                               u"BarConstructEdo"};
    const DatabaseEdit edit(m_pTargetDB);
    for (const HXVDBRecord edo : recordsOf(m_pTargetDB, tables)) {
        // The stored number is cleared before the script takes its place.
        edo.setNull(u"FloorArea");
        edo.setScript(u"FloorArea", script);
    }
    return true;
}
