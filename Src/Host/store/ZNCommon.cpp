/*
 * Unpacks an archive into a folder and appends the paths of its files to the caller's list, or
 * logs the reason and leaves the list untouched.
 */
#include "host/ZNCommon.h"

#include "Archive.h"

#include <QLoggingCategory>

bool ZWKZipFile::extractFiles(const QString& archive, const QString& folder, QStringList* files)
{
    QStringList names;
    if (const HXVResult result = host::unpackArchive(archive, folder, names); !result) {
        qWarning().noquote() << printable(result.reason());
        return false;
    }
    for (const QString& name : std::as_const(names))
        files->append(folder + '/' + name);
    return true;
}
