#pragma once

#include "host/HXVBroadcast.h"
#include "host/HXVWidgets.h"

#include <QCoreApplication>

struct TDROpenFileRequest
{
    bool isNew = false;
    int projectType = 0;
    QString filePath = {};
    HXVCloudProjBaseInfo cloudInfo = {};
};

/// The product's flows for opening, creating, closing and saving projects, run on the host's service manager.
class TDRServiceMgr
{
    Q_DECLARE_TR_FUNCTIONS(TDRServiceMgr)

public:
    /// An open or a new that comes while another is running is refused. A path too long is told to the user
    /// in every open, a file that cannot be opened now only in an interactive one. `refusal`, when given,
    /// gets the reason of a path too long, and in an open that is not interactive that of a file that cannot
    /// be opened now or whose package cannot be read.
    static bool openFile(HXVServiceMgr* manager, const QString& path, bool showProgress, bool interactive,
                         QString* refusal = nullptr);
    /// Whether the new project was made and shown.
    static bool newFile(HXVServiceMgr* manager);
    static bool doOpenFile(HXVServiceMgr* manager, const TDROpenFileRequest& request, bool showProgress,
                           bool interactive, QString* refusal = nullptr);

    static bool closeCurrentService(HXVServiceMgr* manager);
    /// With `ask`, the user may save first, or keep the project open.
    static bool closeService(HXVServiceMgr* manager, IHXVService* service, bool ask, bool showProgress);

    static bool saveCurrentService(HXVServiceMgr* manager);
    /// An empty path means the project's own file. False also when an interactive call finds nothing to save.
    static bool saveService(HXVServiceMgr* manager, IHXVService* service, const QString& path,
                            bool interactive);

    /// Whether the folder's volume has room for a package of databases of that size. Warns when it has not.
    static bool checkDiskSpace(const QString& folder, qint64 size);

private:
    using ProjectFile = std::unique_ptr<IHXVProjectFile>;

    static bool checkPathLength(const QString& path, QString* refusal);
    static bool checkFileIsFree(HXVServiceMgr* manager, const QString& path, bool interactive,
                                QString* refusal);
    static ProjectFile createNewProjectFile(int projectType, bool showProgress);
    static ProjectFile loadProjectFile(const QString& path, bool interactive, bool showProgress,
                                       QString* refusal);
    static IHXVService* createService(HXVServiceMgr* manager, const TDROpenFileRequest& request,
                                      ProjectFile file);
    static bool checkElementTypeEnable(HXVServiceMgr* manager, IHXVProject* project);
    static void showService(HXVServiceMgr* manager, IHXVService* service);
    static void removeWindow(HXVServiceMgr* manager, IHXVService* service);
    static void removeService(HXVServiceMgr* manager, IHXVService* service);
    static bool checkSaveTarget(const IHXVProject* project, const QString& path, bool interactive);
    static void afterSaveService(HXVServiceMgr* manager, IHXVService* service, const QString& path);
    static HXVCloudProjBaseInfo cloudProjectInfo(const QString& path);
    static QString wizardText(const HXVBroadcastEventNewProjectWizzard& wizard);
    static QString addinInfoText(const QMap<QString, QString>& entries);
    static void updateRecentFiles(HXVServiceMgr* manager, const QString& path);

    static void inform(const QString& text);
    static void sendNewOrOpenUsage(const IHXVService* service);
    static void sendSaveUsage(const IHXVService* service);
    static void sendCloseUsage(const IHXVService* service);
};
