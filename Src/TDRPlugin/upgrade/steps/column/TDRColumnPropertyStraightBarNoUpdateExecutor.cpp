/*
 * Hands the section records to the adaptor, together with the column table, to update their bar
 * numbers. Without either table the step fails.
 */
#include "TDRColumnPropertyStraightBarNoUpdateExecutor.h"

#include "host/CVKModelExtension.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRColumnPropertyStraightBarNoUpdateExecutor::execUpgrade()
{
    if (!hasDatabases() || !hasTables(m_pTargetDB, {u"SBEBarModel", u"ColumnElement"}))
        return false;
    const CVKSBEBarModelAdaptorDAO adaptor;
    for (const HXVDBRecord section : recordsOf(m_pTargetDB, u"SBEBarModel"))
        adaptor.upDataSBESectionBarNo(section, m_pTargetDB->GetTable(u"ColumnElement"), m_pTargetDB);
    return true;
}
