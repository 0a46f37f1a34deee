/*
 * Adds "jointAdjustLength" to the straight bars with the value 0 and clears the joint length where
 * the left joint type is 3 or 5. A project without the table passes unchanged.
 */
#include "TDRColumnJointAdjustLengthUpdateExecutor.h"

bool TDRColumnJointAdjustLengthUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    vtx::CDBTable* bars = m_pTargetDB->GetTable(u"StraightBarEdo");
    if (!bars)
        return true;

    bars->AddField("jointAdjustLength", vtx::FieldType::Double);
    for (const HXVDBRecord bar : bars->GetAllRecords()) {
        if (const int jointType = bar.getInt(u"LeftJointType", -1); jointType == 3 || jointType == 5)
            bar.setDouble(u"JointLength", 0);
        bar.setDouble(u"jointAdjustLength", 0);
    }
    return true;
}
