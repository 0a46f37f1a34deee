#pragma once

// How a database lies in an SQLite file; see Docs/project-file.md. Errors are left on the connection.

#include "host/KSTW.h"

namespace host {

class Sqlite;

void readDatabase(Sqlite& sqlite, vtx::CDatabase& database);
void writeChanges(Sqlite& sqlite, const vtx::CDatabase& database);
/// Notes that the file and the database agree.
void markWritten(vtx::CDatabase& database);

} // namespace host
