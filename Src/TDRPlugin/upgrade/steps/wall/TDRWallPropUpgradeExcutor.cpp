/*
 * Moves InnerOuterFlag to InnerOuterFlagAuto on the elements of four wall kinds, and copies the
 * moved value to their edos.
 */
#include "TDRWallPropUpgradeExcutor.h"

#include "common/Guards.h"
#include "upgrade/Tables.h"

using namespace Tables;

namespace {

constexpr KindTables kWalls[] = {
    {u"ForceWallElement", u"ForceWallEdo"},
    {u"BrickWallElement", u"BrickWallEdo"},
    {u"NormalInsulatingWallElement", u"NormalInsulatingWallEdo"},
    {u"CurtainWallElement", u"CurtainWallEdo"},
};

} // namespace

bool TDRWallPropUpgradeExcutor::execUpgrade()
{
    for (const KindTables& wall : kWalls) {
        // A kind that lacks either field or its edo table is skipped, and the others still go
        // ahead.
        if (!findField(m_pTargetDB, wall.elements, u"InnerOuterFlag")
            || !findField(m_pTargetDB, wall.elements, u"InnerOuterFlagAuto")
            || !hasTables(m_pTargetDB, {wall.drawObjs}))
            continue;
        const DatabaseEdit edit(m_pTargetDB);
        for (const HXVDBRecord element : recordsOf(m_pTargetDB, wall.elements)) {
            // The flag is read before it is cleared: a 1 ends up in InnerOuterFlagAuto while
            // InnerOuterFlag becomes null.
            const int flag = element.getInt(u"InnerOuterFlag", -1);
            element.setInt(u"InnerOuterFlagAuto", flag);
            element.setNull(u"InnerOuterFlag");
            // The edos receive the same value, but their own InnerOuterFlag is not touched.
            for (const HXVDBRecord edo :
                 m_pTargetDB->GetTable(wall.drawObjs)->Search(u"ElementID", element.id()))
                edo.setInt(u"InnerOuterFlagAuto", flag);
        }
    }
    return true;
}
