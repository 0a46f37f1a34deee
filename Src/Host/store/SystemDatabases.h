#pragma once

#include "host/Common.h"

namespace host {

/// Builds the project template and the system databases from their schemas, into the application-data
/// folder, unless they are there and up to date.
HXVResult installSystemDatabases();

/// Puts a copy of the project template at the path.
bool copyProjectTemplate(const QString& path);

} // namespace host
