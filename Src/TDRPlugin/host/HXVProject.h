#pragma once

// Project files, the open project, and the upgrader.

#include "host/KSTW.h"

#include <QSet>
#include <QStringList>

#include <functional>

class IHXVModel;

using HXVProgressFunction = std::function<void(int percent)>;

/// A project package, unpacked into a work folder that goes when the object does.
class IHXVProjectFile
{
public:
    virtual ~IHXVProjectFile() = default;

    /// Unless `fresh`, the data that an interrupted run left of this very file are taken in its place.
    /// Locks the file, and fails when another workbench has it.
    virtual HXVResult unpack(const QString& path, bool fresh) = 0;
    /// Packs the work folder into the file at `path`, which is replaced whole or not at all.
    virtual HXVResult repack(const QString& path) = 0;
    /// Packs as repack() does, to a name that the program chose rather than one that it was given: a link
    /// standing there can only have been planted, and is replaced, while what it names stays as it was.
    virtual HXVResult repackAtChosenName(const QString& path) = 0;
    /// Empty until a new project is saved.
    virtual QString filePath() const = 0;
    /// Ends in a separator.
    virtual QString workFolder() const = 0;

    /// The entries of the package, relative to the work folder.
    virtual QStringList fileNames() const = 0;
    /// From now on the package takes this file of the work folder along, whenever it exists.
    virtual void addFile(const QString& name) = 0;
    /// Deletes the entry, after closing it if it is one of the open databases.
    virtual void removeFile(const QString& name) = 0;

    /// Opens a database on its own. Null when it cannot be read.
    virtual std::unique_ptr<vtx::CDatabase> openDatabase(const QString& path) = 0;
    /// "ProjectData.ZVS". Null when it cannot be read.
    virtual vtx::CDatabase* projectDatabase() = 0;
    /// A database that shares edits and undo with the project database; made when it is missing. If it
    /// cannot be read or made, an empty one stands in and the package refuses to be written.
    virtual vtx::CDatabase* sideDatabase(const QString& name) = 0;

    virtual int projectType() = 0;
    virtual void setProjectType(int type) = 0;
    /// Gives a new project the user's default project information.
    virtual void setUpUserInfo(vtx::CDatabase* userInfo) = 0;
    virtual void attachUserInfo(vtx::CDatabase* userInfo) = 0;
    virtual vtx::CDatabase* userInfo() const = 0;
    /// The text of the new-project wizard is the project's name.
    virtual void setWizardText(const QString& text) = 0;
    /// Keeps the calculations that an earlier run put off in the project database.
    virtual void setDelayCalcList(const QStringList& entries) = 0;
};

/// With `createFolder`, a work folder that does not exist yet is made on unpacking.
std::unique_ptr<IHXVProjectFile> createProjectFile(const QString& workFolder, bool createFolder);

/// Whether a run that ended abnormally left data of this very file behind.
bool checkFileInterrupt(const QString& path, const QString& crashFolder);

/// Copies a saved file into the folder under a time-stamped name, and deletes its copies that are older than
/// `days`. Does nothing without a folder or without days.
void saveBackupFile(const QString& path, const QString& folder, int days);

/// Where a cloud project comes from and where its local copy lies.
struct HXVCloudProjBaseInfo
{
    QString localFilePath;
    QString url;
    bool canSaveOffline = false;
};

/// The element types that the licence leaves out.
struct HXVElementTypeEnableMgr
{
    QSet<int> disabledTypes;
};

class IHXVProject
{
public:
    virtual ~IHXVProject() = default;

    virtual IHXVProjectFile* projectFile() const = 0;
    virtual vtx::CDatabase* database() const = 0;
    virtual IHXVModel* model() = 0;
    virtual HXVElementTypeEnableMgr* elementTypeEnableMgr() = 0;

    virtual QString filePath() const = 0;
    virtual QString name() const = 0;
    virtual QString identifier() const = 0;
    /// The product version that the project's data are in.
    virtual QString version() const = 0;
    /// Never saved so far.
    virtual bool isNew() const = 0;
    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;
    virtual bool usesCalcPool() const = 0;

    virtual HXVCloudProjBaseInfo cloudInfo() const = 0;
    virtual void setCloudInfo(const HXVCloudProjBaseInfo& info) = 0;
    bool isCloudProject() const { return !cloudInfo().url.isEmpty(); }

    /// Writes the project to `path`, which becomes its file; `done` runs only on success.
    /// Saving is synchronous whatever `async` says.
    virtual HXVResult save(const QString& path, bool async, const std::function<void()>& done,
                           const HXVProgressFunction& progress) = 0;
    /// Writes a copy, and leaves the project's own file and its modified state alone.
    virtual HXVResult exportTo(const QString& path, bool async, const HXVProgressFunction& progress) = 0;

    /// Has the project record where the user is working, so that it opens there again.
    virtual void update() = 0;
    virtual void beforeClose() = 0;
    /// Whether the last save was to be followed by afterSave() alone, leaving no trace in the workbench.
    virtual bool isQuietSave() const = 0;
    virtual void setQuietSave() = 0;
    virtual void afterSave() = 0;
};

/// The file must have a project database.
std::unique_ptr<IHXVProject> createProject(std::unique_ptr<IHXVProjectFile> file);

struct HXVProjectUtils
{
    /// Saves the project to its own file.
    static HXVResult save(IHXVProject* project);
};

/// The databases that all projects share: "SysInfo.ZVS", "ModelInfo.ZVS", "UserInfo.ZVS", "BarInfo.ZVS"
/// and "RegionRule_Model.ZVS".
struct HXVKSTWManager
{
    /// Null for a name that is none of them.
    static vtx::CDatabase* getKSTW(const QString& name);
};

struct HXVDBOperator
{
    /// Fills the project's empty dictionary tables from the system's.
    static void convertModelData(vtx::CDatabase* project, vtx::CDatabase* modelInfo, vtx::CDatabase* sysInfo);
};

/// One step of a project upgrade.
class HXVUpgradeExecutor
{
public:
    virtual ~HXVUpgradeExecutor() = default;

    void setAllDB(vtx::CDatabase* source, vtx::CDatabase* target, vtx::CDatabase* sysInfo,
                  vtx::CDatabase* modelInfo)
    {
        m_pSourceDB = source;
        m_pTargetDB = target;
        m_pSysInfoDB = sysInfo;
        m_pModelInfoDB = modelInfo;
    }
    void setFileList(const QStringList& files) { m_fileList = files; }

    /// The step runs for projects that are older than this.
    virtual QString version() const = 0;
    /// False fails the upgrade.
    virtual bool execUpgrade() = 0;
    virtual void beforeFillShapeScript(vtx::CDatabase* /*target*/, vtx::CDatabase* /*source*/) {}
    virtual void afterFillShapeScript(vtx::CDatabase* /*target*/, vtx::CDatabase* /*source*/) {}

protected:
    bool hasDatabases() const { return m_pSourceDB && m_pTargetDB; }

    vtx::CDatabase* m_pSourceDB = nullptr; ///< the project as it was stored
    vtx::CDatabase* m_pTargetDB = nullptr; ///< the project being brought up to date
    vtx::CDatabase* m_pSysInfoDB = nullptr;
    vtx::CDatabase* m_pModelInfoDB = nullptr;
    QStringList m_fileList;
};

class HXVVersionComparator
{
public:
    virtual ~HXVVersionComparator() = default;
    virtual bool isOlder(const QString& version, const QString& other) const = 0;
};

/// Decides what becomes of a stored table whose twin in the template has records already.
class HXVDealRepeatMethod
{
public:
    enum Mode { OverwriteByKey = 0, KeepByKey = 1, Replace = 2, Skip = 3, Append = 4 };

    virtual ~HXVDealRepeatMethod() = default;
    virtual Mode repeatMode(const QString& table, QString& keyField) const = 0;
};

class HXVReplaceScriptMethod
{
public:
    virtual ~HXVReplaceScriptMethod() = default;
    /// May rewrite the script. False drops it.
    virtual bool replaceScript(const QString& table, const QString& field, QString& script) const = 0;
};

enum class HXVUpgradeCase { Current = 0, Unrecognised = 1, Older = 2, Newer = 3, InvalidFormat = 4 };

class HXVProjectUpgrader
{
public:
    /// Gives the database to upgrade into: a copy of the template, in the file's work folder.
    using DatabaseFunction = std::function<std::unique_ptr<vtx::CDatabase>(IHXVProjectFile*)>;

    HXVProjectUpgrader(vtx::CDatabase* sysInfo, vtx::CDatabase* modelInfo);

    // Nothing can be upgraded until these three are registered.
    static bool registerComparator(std::unique_ptr<HXVVersionComparator> comparator);
    static bool registerDealRepeatMethod(std::unique_ptr<HXVDealRepeatMethod> method);
    static bool registerReplaceScriptMethod(std::unique_ptr<HXVReplaceScriptMethod> method);
    /// Refuses a second step of the same class.
    static bool registerExecutor(std::unique_ptr<HXVUpgradeExecutor> step);

    static const std::vector<std::unique_ptr<HXVUpgradeExecutor>>& executors();

    HXVUpgradeCase needUpgrade(IHXVProjectFile* file) const;
    /// Upgrades the work folder; the stored file is not touched. `progress` may be empty.
    bool execute(IHXVProjectFile* file, const DatabaseFunction& openTarget,
                 const HXVProgressFunction& progress) const;

private:
    vtx::CDatabase* m_sysInfo;
    vtx::CDatabase* m_modelInfo;
};

struct HXVProjectFileUtils
{
    /// Unpacks the file as it is stored, into a work folder of its own. Null when it is no package, with the
    /// reason in `refusal`.
    static std::unique_ptr<IHXVProjectFile> extractProjectFile(const QString& path,
                                                               QString* refusal = nullptr);
    /// Whether the file is a package with a project database, without unpacking it.
    static bool isProjectPackage(const QString& path);

    /// 0 when the file is current or can be brought up to date. It only answers: the work is left to the
    /// upgrader, which runs after the file check has seen the old tables and a backup has been made.
    static int upgradeProjectFile(IHXVProjectFile* file, bool silent);
    /// Builds the lookups of the model's tables ahead of their first use.
    static void InitNewCalcPool(vtx::CDatabase* database);
};
