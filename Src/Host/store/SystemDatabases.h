#pragma once

#include "host/Common.h"

namespace host {

/// Builds the project template and the system databases from their schemas, into the application-data
/// folder, unless they are there and up to date.
HXVResult installSystemDatabases();

/// Clears what killed starts of this user left: half-built databases and temporary files in the
/// application-data folder, and temporary copies of the settings. Each is cleared only while nobody can be
/// writing it; a start does this once, as it first installs.
void clearWhatKilledStartsLeft();

/// Puts a copy of the project template at the path.
bool copyProjectTemplate(const QString& path);

} // namespace host
