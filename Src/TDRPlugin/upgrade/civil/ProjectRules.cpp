/*
 * Tells a project's rule set from its first settings record.
 */
#include "ProjectRules.h"

namespace ProjectRules {

bool isProjectValid(const vtx::CDatabase* database)
{
    return database && database->GetTable(u"RBQProjSetting");
}

bool is16GProject(const vtx::CDatabase* database)
{
    if (!isProjectValid(database))
        return false;
    const HXVDBRecords settings = database->GetTable(u"RBQProjSetting")->GetAllRecords();
    // The fallback of -1 cannot equal k16G, so a missing rule id counts as another rule set.
    return !settings.empty() && settings.front().getInt(u"CalcRuleID", -1) == k16G;
}

} // namespace ProjectRules
