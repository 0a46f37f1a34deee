/*
 * Looks up the group of the remembered element type and stores it. An unset or unknown type leaves
 * the old group. "CurLayer" must already hold an element type, as TDRProjStateUpgradeExcutor
 * leaves it.
 */
#include "TDRProjStateCurLayerGroupUpgradeExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRProjStateCurLayerGroupUpgradeExecutor::execUpgrade()
{
    const HXVDBRecord state = firstRecordOf(m_pTargetDB, u"ProjState");
    const int elementType = state.getInt(u"CurLayer", -1);
    if (const int group = elementType >= 0 ? curLayerGroupOf(elementType) : -1; group >= 0)
        state.setInt(u"CurLayerGroup", group);
    return true;
}

int TDRProjStateCurLayerGroupUpgradeExecutor::curLayerGroupOf(int elementType) const
{
    return findRecord(m_pSysInfoDB, u"ElementTypeGroup", u"ElementTypeID", elementType)
        .getInt(u"ElementGroupID", -1);
}
