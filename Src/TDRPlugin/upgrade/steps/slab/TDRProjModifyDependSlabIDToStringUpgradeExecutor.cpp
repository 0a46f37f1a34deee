/*
 * Carries DependSlabID over from the source as text, for negative reinforcement in two tables. The
 * work is done in beforeFillShapeScript, and execUpgrade has nothing left to do.
 */
#include "TDRProjModifyDependSlabIDToStringUpgradeExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

namespace {

void dependSlabIdToString(const vtx::CDatabase* target, const vtx::CDatabase* source, QStringView table)
{
    const vtx::CDBField* oldField = findField(source, table, u"DependSlabID");
    // Only a source that still has the id as a 64-bit integer is converted. A missing field or one
    // of another type is left alone.
    if (!oldField || oldField->Type() != vtx::FieldType::Int64)
        return;
    for (const auto& [stored, upgraded] : twinsOf(source, target, table))
        upgraded.setString(u"DependSlabID", stored.getString(u"DependSlabID"));
}

} // namespace

void TDRProjModifyDependSlabIDToStringUpgradeExecutor::beforeFillShapeScript(vtx::CDatabase* target,
                                                                             vtx::CDatabase* source)
{
    dependSlabIdToString(target, source, u"NegReinforcementEdo");
    dependSlabIdToString(target, source, u"RaftFDNegReinfEdo");
}
