/*
 * Lets the adaptor build section bars for the elements, but only when the source has no
 * "SBEBarModel" table yet.
 */
#include "TDRSBEUpgradeExcutor.h"

#include "host/CVKModelExtension.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRSBEUpgradeExcutor::execUpgrade()
{
    if (!hasDatabases() || m_pSourceDB->GetTable(u"SBEBarModel"))
        return true;
    const CVKSBEBarModelAdaptorDAO adaptor;
    for (const HXVDBRecord element : recordsOf(m_pTargetDB, u"Element"))
        adaptor.upDateSBESectionBar(element, m_pTargetDB->GetTable(u"Element"), m_pTargetDB);
    return true;
}
