#pragma once

#include "host/Common.h"

#include <QByteArray>

#include <memory>
#include <optional>

namespace host {

/// What writeFileSafely() does with a link that stands at the file's name.
enum class LinkAtName {
    /// Writes the file that the link names: for a path that the user or a peer gave, where the link names the
    /// file.
    Follow,
    /// Puts the file in the link's place and leaves the link's target alone: for a name that the program
    /// chose itself, where a link can only have been planted.
    Replace,
};

/// Writes every file that matters: afterwards the path holds either all the bytes or what it held before,
/// whatever happens to the disk or the process meanwhile.
HXVResult writeFileSafely(const QString& path, const QByteArray& bytes,
                          LinkAtName atLink = LinkAtName::Follow);

/// Removes the temporary files of this user that writeFileSafely() began beside the file and that a crash cut
/// short. Call it only while nobody else can be writing the file.
void removeTemporariesOf(const QString& path);

/// Whether the name is one that a work folder is given: a UUID in braces, and nothing more.
bool isWorkFolderName(const QString& name);

/// Nothing when the file cannot be read.
std::optional<QByteArray> readFile(const QString& path);

/// The path with links resolved, also for a file that does not exist yet.
QString resolvedPath(const QString& path);

/// Marks a file or a folder as open for fileIsOpened(). The mark goes with the object, or with the process.
class FileLock
{
public:
    /// A shared lock waits until nobody holds the object alone; a lock alone never waits.
    enum Kind { Alone, Shared };

    explicit FileLock(const QString& path, Kind kind = Alone);
    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

    /// False when somebody else has the lock. A file system without locks counts as free.
    bool isHeld() const { return m_held; }

private:
    int m_descriptor;
    bool m_held = true;
};

/// The lock of a work folder, which forceDirectories() takes as it makes one, for the project file that fills
/// the folder to hold from then on. A folder that this process did not make is locked now.
std::unique_ptr<FileLock> takeWorkFolderLock(const QString& folder);

} // namespace host
