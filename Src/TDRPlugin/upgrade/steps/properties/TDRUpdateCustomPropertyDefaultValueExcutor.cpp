/*
 * Makes 0 the default group of custom properties, without touching stored records.
 */
#include "TDRUpdateCustomPropertyDefaultValueExcutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRUpdateCustomPropertyDefaultValueExcutor::execUpgrade()
{
    if (vtx::CDBField* group = findField(m_pTargetDB, u"CustomProperty", u"GroupID"))
        group->SetDefaultExpr("0");
    return true;
}
