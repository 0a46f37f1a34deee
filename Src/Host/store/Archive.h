#pragma once

#include "Files.h"
#include "host/Common.h"

#include <QStringList>

namespace host {

/// Unpacks a zip file into an existing folder and lists the files, with "/" as the separator.
/// Refuses absolute names, "..", links, and entries that exceed their declared size or the free space.
HXVResult unpackArchive(const QString& archive, const QString& folder, QStringList& names);

/// Whether the file is a zip file with an entry of that name, under either separator.
bool archiveHasEntry(const QString& archive, const QString& name);

/// Writes the named files of the folder as a zip file, with writeFileSafely().
HXVResult packArchive(const QString& archive, const QString& folder, const QStringList& names,
                      LinkAtName atLink = LinkAtName::Follow);

} // namespace host
