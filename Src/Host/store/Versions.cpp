/*
 * Reads, compares and writes the version that a database carries in its "VersionInfo" table.
 * versionCaseOf() parses the stored text and the current version and ranks one against the other,
 * while stampVersion() adds the row that storedVersion() then finds last.
 */
#include "Versions.h"

#include "Records.h"

#include <QDateTime>

namespace host {

QVersionNumber parseVersion(const QString& text)
{
    const QString numbers = text.mid(4);
    int end = 0;
    const QVersionNumber version = QVersionNumber::fromString(numbers, &end);
    // "TDR 1.0.1" fails for having three numbers, and "TDR 1.0.1.1183b" because parsing stops
    // before the end of the text.
    return text.startsWith("TDR ") && end == numbers.size() && version.segmentCount() == 4 ? version
                                                                                           : QVersionNumber();
}

QString storedVersion(const vtx::CDatabase& database)
{
    const vtx::CDBTable* table = database.GetTable(u"VersionInfo");
    return table && table->RecordCount() > 0 ? table->GetAllRecords().back().getString(u"ProductVersion")
                                             : QString();
}

HXVUpgradeCase versionCaseOf(const vtx::CDatabase* database)
{
    if (!database || !database->GetTable(u"VersionInfo"))
        return HXVUpgradeCase::InvalidFormat;
    const QVersionNumber stored = parseVersion(storedVersion(*database));
    const QVersionNumber current = parseVersion(kCurrentVersion);
    // Tested before the comparison, where a null version would sort below the current one and pass
    // for Older.
    if (stored.isNull())
        return HXVUpgradeCase::Unrecognised;
    if (stored == current)
        return HXVUpgradeCase::Current;
    return stored < current ? HXVUpgradeCase::Older : HXVUpgradeCase::Newer;
}

void stampVersion(vtx::CDatabase& database, const QString& version)
{
    if (vtx::CDBTable* table = database.GetTable(u"VersionInfo")) {
        addRecord(*table, {{u"ProductVersion", version},
                           {u"ProjectDataVersion", version},
                           {u"DateTime", QDateTime::currentDateTime().toString(Qt::ISODate)}});
    }
}

} // namespace host
