/*
 * Lets the adaptor update the bar formulas of the section records against the element table. A
 * project without either table passes unchanged.
 */
#include "TDRSBEFormulaUpgradeExcutor.h"

#include "host/CVKModelExtension.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRSBEFormulaUpgradeExcutor::execUpgrade()
{
    if (!hasTables(m_pTargetDB, {u"SBEBarModel", u"Element"}))
        return true;
    for (const HXVDBRecord section : recordsOf(m_pTargetDB, u"SBEBarModel"))
        CVKSBEBarModelAdaptorDAO().upDateSBESectionBarFormula(section, m_pTargetDB->GetTable(u"Element"),
                                                              m_pTargetDB);
    return true;
}
