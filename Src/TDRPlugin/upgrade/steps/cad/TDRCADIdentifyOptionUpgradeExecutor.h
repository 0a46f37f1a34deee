#pragma once

#include "host/HXVProject.h"

#include <map>
#include <set>

/// The base of the steps that rename or remove options of the drawing identification.
class TDRCADIdentifyOptionUpgradeExecutor : public HXVUpgradeExecutor
{
public:
    /// False when one of the two option tables is missing.
    bool execUpgrade() override;

protected:
    /// From the old name to the new.
    virtual void getRenameOptions(std::map<QString, QString>&) const {}
    virtual void getRemoveOptions(std::set<QString>&) const {}

private:
    static bool upgradeOptionTable(vtx::CDatabase* database, QStringView table,
                                   const std::map<QString, QString>& renames,
                                   const std::set<QString>& removals);
};
