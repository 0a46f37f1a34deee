#pragma once

#include "host/KSTW.h"

/// Reads the straight bars of a project from before build 1191, which lie in five tables of their own, into
/// g_mapUpdateItems. The business library rebuilds them from there once the project is upgraded.
void collectOldStraightBars(const vtx::CDatabase* database, bool olderThan1183);
