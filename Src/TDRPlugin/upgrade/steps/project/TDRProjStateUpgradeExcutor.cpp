/*
 * Translates the remembered layer into an element type through "LayerDict", and that type into its
 * group through "ElementTypeGroup". The old layer is read from the source, since "CurLayer" has
 * another meaning in the target.
 */
#include "TDRProjStateUpgradeExcutor.h"

#include "common/Guards.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRProjStateUpgradeExcutor::execUpgrade()
{
    const HXVDBRecord stored = firstRecordOf(m_pSourceDB, u"ProjState");
    const HXVDBRecord upgraded = firstRecordOf(m_pTargetDB, u"ProjState");
    if (!stored || !upgraded || !m_pSourceDB->GetTable(u"Element"))
        return true;

    const DatabaseEdit edit(m_pTargetDB);
    const vtx::CDatabase* sysInfo = HXVKSTWManager::getKSTW("SysInfo.ZVS");
    const HXVDBRecord layer = findRecord(sysInfo, u"LayerDict", u"LayerID", stored.getInt(u"CurLayer", -1));
    int elementType = layer.getInt(u"ElementTypeID", -1);
    if (layer)
        upgraded.setInt(u"CurLayer", elementType);
    // Without a type from the layer itself, a layer of the remembered layer group supplies one. It
    // serves only to find the element group and is not written to "CurLayer".
    if (elementType == -1)
        elementType = findRecord(sysInfo, u"LayerDict", u"LayerGroupID", stored.getInt64(u"LayerGroupID", -1))
                          .getInt(u"ElementTypeID", -1);
    if (elementType == -1)
        return true;

    if (const HXVDBRecord group = findRecord(sysInfo, u"ElementTypeGroup", u"ElementTypeID", elementType))
        upgraded.setInt(u"CurLayerGroup", group.getInt(u"ElementGroupID", -1));
    return true;
}
