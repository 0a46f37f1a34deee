#include "TDRPluginUtils.h"

#include "upgrade/civil/ProjectRules.h"

bool TDRPluginUtils::isProjectValid(vtx::CDatabase* database)
{
    return ProjectRules::isProjectValid(database);
}

bool TDRPluginUtils::is16GProject(vtx::CDatabase* database)
{
    return ProjectRules::is16GProject(database);
}
