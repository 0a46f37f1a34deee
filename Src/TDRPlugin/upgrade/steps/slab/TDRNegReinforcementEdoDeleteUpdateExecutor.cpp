/*
 * Erases the NegReinforcementEdo records whose shape in LineShape2D has a null Line. Without the
 * databases or either table the step fails.
 */
#include "TDRNegReinforcementEdoDeleteUpdateExecutor.h"

#include "host/ZNModel.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRNegReinforcementEdoDeleteUpdateExecutor::execUpgrade()
{
    if (!hasDatabases() || !hasTables(m_pTargetDB, {u"NegReinforcementEdo", u"LineShape2D"}))
        return false;
    const QString withoutLine =
        QString::asprintf("ElementTypeID==%d && Line.IsNull()", TElementType::NegReinforcement);
    // The shape leads to its record through EDOID.
    for (const HXVDBRecord shape : m_pTargetDB->GetTable(u"LineShape2D")->Query(withoutLine))
        findRecord(m_pTargetDB, u"NegReinforcementEdo", u"ID", shape.getInt64(u"EDOID", -1)).erase();
    return true;
}
