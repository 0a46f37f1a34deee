#pragma once

#include "CrashMarker.h"
#include "Files.h"
#include "host/HXVProject.h"

#include <map>

namespace host {

class ProjectFile final : public IHXVProjectFile
{
public:
    ProjectFile(const QString& workFolder, bool createFolder);
    ~ProjectFile() override;

    HXVResult unpack(const QString& path, bool fresh) override;
    HXVResult repack(const QString& path) override { return repack(path, LinkAtName::Follow); }
    HXVResult repackAtChosenName(const QString& path) override { return repack(path, LinkAtName::Replace); }
    QString filePath() const override { return m_filePath; }
    QString workFolder() const override { return m_workFolder; }

    QStringList fileNames() const override;
    void addFile(const QString& name) override;
    void removeFile(const QString& name) override;

    std::unique_ptr<vtx::CDatabase> openDatabase(const QString& path) override;
    vtx::CDatabase* projectDatabase() override;
    vtx::CDatabase* sideDatabase(const QString& name) override;

    int projectType() override;
    void setProjectType(int type) override;
    void setUpUserInfo(vtx::CDatabase* userInfo) override;
    void attachUserInfo(vtx::CDatabase* userInfo) override { m_userInfo = userInfo; }
    vtx::CDatabase* userInfo() const override { return m_userInfo; }
    void setWizardText(const QString& text) override;
    void setDelayCalcList(const QStringList& entries) override;

    /// Makes the work folder the one to recover after a crash, in the place of any earlier one.
    void claim();
    /// Repacks to the path, and goes on as that file.
    HXVResult saveAs(const QString& path);
    /// Puts an upgraded database in the place of the project database.
    bool replaceProjectDatabase(std::unique_ptr<vtx::CDatabase> replacement);
    /// Whether the work folder was recovered or upgraded, and so began as something else than the file.
    bool differsFromFile() const { return m_differsFromFile; }
    /// Leaves the work folder and its crash marker behind, so that the next open of the file recovers
    /// what was not saved.
    void keepForRecovery() { m_keptForRecovery = true; }

private:
    HXVResult repack(const QString& path, LinkAtName atLink);
    HXVResult recover(const QString& crashedFolder);
    void closeDatabases();
    void release();
    void takeFile();
    void lockFolder();
    vtx::CDBTable* projectTable(QStringView name);

    QString m_workFolder;
    bool m_createFolder;
    QString m_filePath;
    QStringList m_entries;
    bool m_differsFromFile = false;
    bool m_keptForRecovery = false;
    std::unique_ptr<vtx::CDatabase> m_projectDatabase;
    std::map<QString, std::unique_ptr<vtx::CDatabase>> m_sideDatabases;
    vtx::CDatabase* m_userInfo = nullptr;
    std::optional<FileLock> m_lock;
    std::unique_ptr<FileLock> m_folderLock; ///< from when the folder exists
    bool m_claimed = false;
    std::optional<CrashMarker> m_marker;
};

} // namespace host
