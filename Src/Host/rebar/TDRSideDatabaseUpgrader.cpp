/*
 * Checks a side database file and brings it up to the current version. The checks query the file
 * through SQLite, while upgrade loads the whole database, changes it and writes it back.
 */
#include "Host/store/DatabaseFile.h"
#include "Host/store/KSTW_p.h"
#include "Host/store/Records.h"
#include "Host/store/Schema.h"
#include "Host/store/Sqlite.h"
#include "Host/store/Versions.h"
#include "UpgradeData.h"
#include "host/TDRModel.h"
#include "host/TDRUpgradeData.h"

namespace {

/// Asks the file itself, since loading a database of bars to read one row would double the time to open.
QString firstAnswer(const QString& path, const QString& sql)
{
    host::Sqlite sqlite(path, false);
    host::Statement statement(sqlite, sql);
    return statement.next() ? statement.text(0) : QString();
}

QVersionNumber versionOf(const QString& path)
{
    // Of several version rows, the one with the highest rowid counts.
    return host::parseVersion(
        firstAnswer(path, "SELECT ProductVersion FROM VersionInfo ORDER BY rowid DESC"));
}

} // namespace

TDRSideDatabaseUpgrader::TDRSideDatabaseUpgrader(const QString& path, const QString& /*logPath*/,
                                                 vtx::CDatabase* /*projectDatabase*/)
    : m_path(path)
{
}

bool TDRSideDatabaseUpgrader::isOpenDBFailure() const
{
    host::Sqlite sqlite(m_path, false);
    HXVResult checked = host::checkDatabase(sqlite);
    // The layout is examined only if the first check passed, so the reason logged is that of the
    // first failure.
    if (checked)
        checked = host::checkLayout(sqlite, "main", m_path);
    if (!checked)
        qCWarning(host::lcStore).noquote()
            << "Cannot read" << printable(m_path) << '-' << printable(checked.reason());
    return !checked;
}

bool TDRSideDatabaseUpgrader::isGreaterVersion() const
{
    return versionOf(m_path) > host::parseVersion(host::kCurrentVersion);
}

bool TDRSideDatabaseUpgrader::upgrade()
{
    // Replaced bars concern the bar database alone. When there are some, the file is processed
    // even if its version is already current.
    const bool hasReplacedBars =
        m_path.endsWith("TDRBarInfoData.ZVS") && !TDRDeleteBarDataRecordUpdateExecutor::m_setOfEDOID.empty();
    if (versionOf(m_path) >= host::parseVersion(host::kCurrentVersion) && !hasReplacedBars)
        return true;
    const auto database = vtx::CDatabase::Open(m_path);
    if (!database)
        return false;
    host::applySchema(*database, host::schemaOf(m_path));
    if (hasReplacedBars)
        host::removeReplacedBars(*database);
    // Stamped after the schema and the removal of bars, so that the version is written together
    // with the changes it stands for.
    host::stampVersion(*database);
    // Set only by a successful flush; a file that needed nothing returns true above without
    // touching it.
    m_updated = bool(database->Flush());
    return m_updated;
}
