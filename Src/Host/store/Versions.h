#pragma once

#include "host/HXVProject.h"

#include <QVersionNumber>

namespace host {

/// The version of the data that this build writes.
constexpr char kCurrentVersion[] = "TDR 1.0.1.1239";

/// The numbers of a version such as "TDR 1.0.1.1183"; null for any other text.
QVersionNumber parseVersion(const QString& text);

/// "ProductVersion" in the last row of "VersionInfo".
QString storedVersion(const vtx::CDatabase& database);

/// How the database's version stands to the current one.
HXVUpgradeCase versionCaseOf(const vtx::CDatabase* database);

/// Adds a row to "VersionInfo", if the database has that table.
void stampVersion(vtx::CDatabase& database, const QString& version = kCurrentVersion);

} // namespace host
