#pragma once

#include "host/KSTW.h"

#include <QSet>

namespace host {

constexpr char kProjectDatabase[] = "ProjectData.ZVS";

/// The declaration of a database, from schema/NAME.schema. The notation is explained in Docs/project-file.md.
/// Empty when that database has none.
QString schemaOf(const QString& databaseName);

/// The tables that the declaration makes, in lower case.
QSet<QString> tablesOf(const QString& declaration);

/// Adds what the database lacks of the declaration: tables with their rows, and fields.
/// Returns whether anything was lacking.
bool applySchema(vtx::CDatabase& database, const QString& declaration);

} // namespace host
