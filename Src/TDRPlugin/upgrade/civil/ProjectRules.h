#pragma once

#include "host/KSTW.h"

/// Which rule set a project, ours or a civil one, was made with.
namespace ProjectRules {

/// The "CalcRuleID" of the 16G rule set, the only one that this product calculates by.
constexpr int k16G = 3;

bool isProjectValid(const vtx::CDatabase* database);
bool is16GProject(const vtx::CDatabase* database);

} // namespace ProjectRules
