#pragma once

#include "host/HXVProject.h"

/// Handles a project file before it is an open project: work folder, crash data, checks and upgrade.
///
/// - `createFlag` goes to the host's createProjectFile().
/// - `noChecks` leaves out the crash check, the making of the work folder, the questions about the version,
///   the progress and the report of a failure.
/// - `poolFlag` starts the host's calculation pool on the project database.
/// - `interactive` allows questions and messages, and `progress` moves the host's progress bar.
class TDRProjectFileUtils
{
public:
    using ProjectFile = std::unique_ptr<IHXVProjectFile>;

    enum UpgradeResult : int {
        MayBeOpened = 0,
        Refused = 1,
        BackupNameTooLong = 2,
        UpgradeFailed = 3,
        InvalidFormat = 4,
        NewerVersion = 5,
    };

    // Each gives null on failure, and then `refusal`, when given, gets the reason where no box told it.
    static ProjectFile extractProjectFile(const QString& path, bool createFlag, bool noChecks,
                                          bool interactive, bool progress, QString* refusal = nullptr);
    static ProjectFile openProjectFile(const QString& path, bool createFlag, bool noChecks, bool poolFlag,
                                       bool interactive, bool progress, QString* refusal = nullptr);
    static ProjectFile newProjectFile(int projectType, const QString& wizardText, const QString& addinInfo,
                                      bool createFlag, bool noProgress);

    static UpgradeResult upgradeProjectFile(IHXVProjectFile* file, bool noChecks, bool poolFlag,
                                            bool interactive, bool progress);

private:
    /// Empty when the folder cannot be made and the user names no other place.
    static QString createTempFolder(bool create, bool interactive);
    static QStringList readDelayCalcData(const IHXVProjectFile* file);
    static void takeOverDelayCalcData(IHXVProjectFile* file);
    /// False when the name is too long.
    static bool makeBackupName(const IHXVProjectFile* file, QString& name);
    static std::unique_ptr<vtx::CDatabase> openUpgradeDatabase(IHXVProjectFile* file, QString backupName,
                                                               bool poolFlag);
    static UpgradeResult runUpgrader(const HXVProjectUpgrader& upgrader, IHXVProjectFile* file, bool ask,
                                     bool poolFlag, const HXVProgressFunction& progress);
};
