/*
 * Gives the solid shape of each ParamPCWallEdo record new scripts for its world polygon and
 * bounding box, and an empty one for OriginalBody.
 */
#include "TDRPCWallStrategiesUpgradeExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRPCWallStrategiesUpgradeExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    const HXVDBRecords walls = recordsOf(m_pTargetDB, u"ParamPCWallEdo");
    const vtx::CDBTable* shapes = m_pTargetDB->GetTable(u"CustomLineSolidShape");
    // Without a shape table the step succeeds only if there are no walls to convert.
    if (!shapes)
        return walls.empty();

    for (const HXVDBRecord wall : walls) {
        const HXVDBRecord shape = shapes->Find(u"EDOID", wall.id());
        shape.setScript(u"WorldPoly", "CreatePCWallWorldPoly(PDHPCWallChildLineSolidShapeDBView)");
        shape.setScript(u"BoundingBox", "CreatePCWallBox(PDHPCWallChildLineSolidShapeDBView)");
        shape.setScript(u"OriginalBody", {});
    }
    return true;
}
