#pragma once

// Archives.

#include <QStringList>

struct ZWKZipFile
{
    /// Unpacks the zip file into the folder and lists the paths of the unpacked files. Refuses, and may leave
    /// part of it unpacked, an archive that is no zip file or whose entries would land outside the folder.
    static bool extractFiles(const QString& archive, const QString& folder, QStringList* files);
};
