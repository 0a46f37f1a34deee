#pragma once

// How a database lies in an SQLite file; see Docs/project-file.md. Errors are left on the connection.

#include "host/KSTW.h"

namespace host {

class Sqlite;

/// Refuses a layout that this store never writes and that would make its writes fail or grow without bound: a
/// view or virtual table in the place of a table that it reads or writes, a generated column, a column
/// whose default is no constant, a check constraint, a table of the store's own in another layout, or a
/// unique, partial or expression index over such a table.
HXVResult checkLayout(Sqlite& sqlite, const QString& alias, const QString& path);

void readDatabase(Sqlite& sqlite, vtx::CDatabase& database);
void writeChanges(Sqlite& sqlite, const vtx::CDatabase& database);
/// Notes that the file and the database agree.
void markWritten(vtx::CDatabase& database);

} // namespace host
