#include "TDRReinforcementSlabOwnerUpdateExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRReinforcementSlabOwnerUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    resetReinforcementBarOwnerSlab(u"ReinforcementElement");
    resetReinforcementBarOwnerSlab(u"ReinforcementEdo");
    return true;
}

void TDRReinforcementSlabOwnerUpdateExecutor::resetReinforcementBarOwnerSlab(QStringView table)
{
    constexpr QStringView kOwner = u"ReinforcementBarOwnerSlab";
    for (const Twins& bar : twinsOf(m_pSourceDB, m_pTargetDB, table)) {
        // Null over null would be no write at all, and whoever watches the field would not hear of it.
        if (bar.upgraded.isDataNull(kOwner)) {
            bar.upgraded.setString(kOwner, "scratch");
            bar.upgraded.setNull(kOwner);
        }
    }
}
