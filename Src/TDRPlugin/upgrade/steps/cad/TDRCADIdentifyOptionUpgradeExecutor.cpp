/*
 * Renames and removes options in two tables, following the lists that a derived class fills in. A
 * rename changes no name: it copies the old option's value to the record that bears the new name
 * and erases the old record, so the new name needs a record of its own.
 */
#include "TDRCADIdentifyOptionUpgradeExecutor.h"

#include "common/Guards.h"
#include "host/CVKModelExtension.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRCADIdentifyOptionUpgradeExecutor::execUpgrade()
{
    std::map<QString, QString> renames;
    getRenameOptions(renames);
    std::set<QString> removals;
    getRemoveOptions(removals);
    // If the first table is missing, the second is not touched. If only the second is missing, the
    // first has already been changed when false is returned.
    return upgradeOptionTable(m_pTargetDB, pfnCADIdentifyOptionTableName, renames, removals)
           && upgradeOptionTable(m_pTargetDB, pfnCADIdentifyOptionTableName_16G, renames, removals);
}

bool TDRCADIdentifyOptionUpgradeExecutor::upgradeOptionTable(vtx::CDatabase* database, QStringView table,
                                                             const std::map<QString, QString>& renames,
                                                             const std::set<QString>& removals)
{
    if (!hasTables(database, {table}))
        return false;

    const HXVDBRecords options = recordsOf(database, table);
    std::map<QString, QString> valueOfNewName;
    HXVDBRecords obsolete;
    for (const HXVDBRecord option : options) {
        const QString name = option.getString(pfnCADIdentifyOptionName);
        const auto renamed = renames.find(name);
        // emplace succeeds only for the first old option of a new name. If A and B both map to C,
        // C gets A's value, and B stays unless it is listed for removal.
        const bool handsOver =
            renamed != renames.end()
            && valueOfNewName.emplace(renamed->second, option.getString(pfnCADIdentifyOptionValue)).second;
        if (handsOver || removals.count(name) > 0)
            obsolete.push_back(option);
    }

    const DatabaseEdit edit(database);
    for (const HXVDBRecord option : options) {
        if (const auto value = valueOfNewName.find(option.getString(pfnCADIdentifyOptionName));
            value != valueOfNewName.end())
            option.setString(pfnCADIdentifyOptionValue, value->second);
    }
    // Erasing waits until the loop above is done, because its list still contains these records.
    for (const HXVDBRecord option : obsolete)
        option.erase();
    return true;
}
