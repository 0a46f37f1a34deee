#pragma once

// The business library's share of an upgrade; see host/TDRUpgradeData.h.

class IHXVModel;

namespace vtx {
class CDatabase;
}

namespace host {

/// Forgets what the file check or the upgrade of another project has left.
void clearUpgradeData();

/// Gives the columns their straight bars, with the marks of those in g_mapUpdateItems, and empties that.
void rebuildStraightBars(IHXVModel* model);

/// Removes the calculated bars of the objects that the upgrade has replaced.
void removeReplacedBars(vtx::CDatabase& barDatabase);

} // namespace host
