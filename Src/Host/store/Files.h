#pragma once

#include "host/Common.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

#include <sys/types.h>

namespace host {

/// What writeFileSafely() does with a link that stands at the file's name.
enum class LinkAtName {
    /// Writes the file that the link names: for a path that the user or a peer gave, where the link names
    /// the file.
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
/// short, and the folders of makeScratchFolderFor(). Call it only while nobody else can be writing the file.
void removeTemporariesOf(const QString& path);

/// Makes a folder of the user's alone beside the file, for work towards a new version of it, under a name
/// that removeTemporariesOf() clears after a crash. Empty when it cannot be made.
QString makeScratchFolderFor(const QString& path);

/// Removes a lock file of QLockFile that names no process, as one whose writer was killed in the middle of
/// writing it, unless somebody holds it.
void removeLockOfNobody(const QString& path);

/// Removes the file when it is a plain file of this user; a link, a folder or another user's file stays.
void removeFileOfThisUser(const QString& path);

/// A folder of this user, opened through no link at its name, so that it can be locked now and removed later
/// without holding anything else meanwhile.
class FolderOfThisUser
{
public:
    /// Nothing when it is no folder of this user.
    static std::unique_ptr<FolderOfThisUser> open(const QString& folder);
    ~FolderOfThisUser();
    Q_DISABLE_COPY_MOVE(FolderOfThisUser)

    /// Whether this process now holds it alone; not where somebody else does, or it cannot be locked at all.
    bool lockAlone();
    /// Removes it and everything in it, following no link at any depth, as `rm -r` does, once `mayGo` agrees.
    /// True when it is gone.
    bool remove(const std::function<bool()>& mayGo = {});

private:
    FolderOfThisUser(int parent, const QByteArray& name);

    int m_parent;
    int m_descriptor = -1;
    QByteArray m_name;
    bool m_byLockFile = false;
    bool m_removed = false;
};

/// Removes a folder of this user and everything in it, as FolderOfThisUser::remove() does. True when it is
/// gone.
bool removeFolderOfThisUser(const QString& folder);

/// Removes the folder as removeFolderOfThisUser() does, once it is locked alone, and then only when `mayGo`
/// agrees; a folder that somebody holds, or that cannot be locked at all, as on a file system without locks,
/// stays. True when it is gone.
bool removeUnheldFolder(const QString& folder, const std::function<bool()>& mayGo = {});

/// The file that holds the settings.
QString settingsFilePath();

/// Where work folders go in the folder that the user chose for them, so that what else that folder holds is
/// never taken for one. The project utilities make them there under the same name.
constexpr char kOwnWorkFolderName[] = "TDR-Work";

/// The program's own folder in the folder that the user chose for work folders when "Work" could not be made,
/// by the real path of the chosen folder; empty when none was chosen.
QString chosenWorkFolderRoot();

/// Whether the folder is this user's and gives nobody else any of the permissions, as its descriptor says.
/// With LinkAtName::Follow, a link at its name is followed; otherwise such a link is no folder of this user.
bool isOwnFolderWithout(const QString& folder, mode_t othersMayNot, LinkAtName atLink);

/// Whether the folder is no link, is this user's, and nobody else may enter it.
bool isPrivateFolder(const QString& folder);

/// Whether the name is one that a work folder is given: a UUID in braces, and nothing more.
bool isWorkFolderName(const QString& name);

/// Nothing when the file cannot be read.
std::optional<QByteArray> readFile(const QString& path);

/// The path with links resolved, also for a file that does not exist yet.
QString resolvedPath(const QString& path);

/// The lock file that a folder holds where no flock can be had; it is no part of what the folder keeps.
constexpr char kFolderLockName[] = ".tdr-lock";
/// What the name of a lock file gets for the lock that those who remove a stale one take in turn.
constexpr char kLockRemovalSuffix[] = ".rmlock";

/// Marks a file or a folder as open for fileIsOpened(). The mark goes with the object, or with the process.
/// Where no flock can be had, as on a network mount without a lock daemon, a lock file holding the host and
/// the process takes its place: in a folder, or beside the file that a path names through any link; it is
/// stale once its process is gone from the host.
class FileLock
{
public:
    /// A shared lock waits until nobody holds the object alone; a lock alone never waits. Where a lock file
    /// stands for the flock, a shared lock waits for it at most kSharedLockWait, and then counts as taken.
    enum Kind { Alone, Shared };

    static constexpr int kSharedLockWait = 5000; ///< in milliseconds

    explicit FileLock(const QString& path, Kind kind = Alone);
    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

    /// Whether this process has the lock. Not where somebody else has it, nor where it cannot be taken at
    /// all, as where neither a flock nor a lock file can be had.
    bool isHeld() const { return m_state == Held; }
    /// Whether somebody else has the lock. Where no lock at all can be had, the object counts as free, so
    /// that files there can still be opened and saved.
    bool isTaken() const { return m_state == Taken; }
    /// Whether the path names another object now than the one that was locked, as when somebody has put his
    /// own in its place. False where nothing could be locked.
    bool isReplacedAt(const QString& path) const;

private:
    enum State { Held, Taken, Unavailable };

    int m_descriptor;
    State m_state = Unavailable;
    // Where flock cannot lock: the folder of the lock file that is held instead, its name and what it says.
    int m_lockFolder = -1;
    QByteArray m_lockName;
    QByteArray m_lockContents;
};

/// The lock of a work folder, which forceDirectories() takes as it makes one, for the project file that fills
/// the folder to hold from then on. A folder that this process did not make is locked now.
std::unique_ptr<FileLock> takeWorkFolderLock(const QString& folder);

} // namespace host
