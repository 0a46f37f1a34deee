#pragma once

#include <QString>

namespace host {

/// A note, for as long as a project is open, of where its work folder is. A clean close takes it away; one
/// that is still there later tells of a crash.
class CrashMarker
{
public:
    /// Where the host keeps its markers: in the user's data folder beside "Work", which a reboot does not
    /// empty and which every session of the user finds, whatever its temporary folder.
    static QString defaultFolder();

    explicit CrashMarker(const QString& projectPath, const QString& folder = defaultFolder());

    /// Where the marker of the file lies.
    QString path() const { return m_markerPath; }

    /// The work folder to recover, or empty. It must have come from the file as it is now, and be
    /// locked by nobody: a live workbench holds the lock of its folder.
    QString recoverableWorkFolder() const;
    /// Points the marker at a work folder, and deletes the one that a crash had left.
    void write(const QString& workFolder) const;
    /// Unless it has come to point at another work folder.
    void remove(const QString& workFolder) const;

    /// Removes what killed workbenches left, of whichever file: work folders in "Work" and in the folder
    /// chosen for them that nobody holds and no marker names, and the temporary files beside the markers,
    /// with the opening notes of earlier versions.
    void clearLeftovers() const;

private:
    QStringList read() const;

    QString m_projectPath;
    QString m_folder;
    QString m_markerPath; ///< empty when the folder is not safe to use
};

} // namespace host
