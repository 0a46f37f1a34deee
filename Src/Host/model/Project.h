#pragma once

#include "Host/store/ProjectFile.h"
#include "Model.h"

namespace host {

class Project final : public IHXVProject, private StoreObserver
{
public:
    /// Where the user is working. Moving about does not modify the project, but a save takes it along.
    struct Place
    {
        qint64 floorId = -1;
        int elementType = TElementType::Column;
    };

    /// Handed to the observers, like the HXVNotice codes, when the work files cannot be written: once, until
    /// a write succeeds again.
    static constexpr int WorkFilesUnwritable = -2;

    explicit Project(std::unique_ptr<ProjectFile> file);
    ~Project() override;

    /// A project from the template, in a work folder of its own. Null when that cannot be written.
    static std::unique_ptr<Project> createEmpty();

    IHXVProjectFile* projectFile() const override { return m_file.get(); }
    vtx::CDatabase* database() const override { return m_model.database(); }
    IHXVModel* model() override { return &m_model; }
    HXVElementTypeEnableMgr* elementTypeEnableMgr() override { return &m_enableMgr; }

    QString filePath() const override { return m_file->filePath(); }
    QString name() const override;
    QString identifier() const override;
    QString version() const override;
    bool isNew() const override { return filePath().isEmpty(); }
    bool isModified() const override { return m_modified; }
    void setModified(bool modified) override;
    bool usesCalcPool() const override { return GetKSTWSetting(KSTWSetting::CalcPool); }

    HXVCloudProjBaseInfo cloudInfo() const override { return m_cloudInfo; }
    void setCloudInfo(const HXVCloudProjBaseInfo& info) override { m_cloudInfo = info; }

    HXVResult save(const QString& path, bool async, const std::function<void()>& done,
                   const HXVProgressFunction& progress) override;
    HXVResult exportTo(const QString& path, bool async, const HXVProgressFunction& progress) override;

    void update() override;
    void beforeClose() override;
    bool isQuietSave() const override { return m_quietSave; }
    void setQuietSave() override { m_quietSave = true; }
    void afterSave() override { m_quietSave = false; }

    /// From now on a crash leaves this project to recover. Until then, earlier crash data are kept.
    void beginEditing() { m_file->claim(); }
    Place& place() { return m_place; }
    HXVObserverList& observers() { return m_observers; }

private:
    void changed(const Change& change) override;
    void writingFailed(const HXVResult& result, bool first) override;

    std::unique_ptr<ProjectFile> m_file;
    Model m_model;
    HXVObserverList m_observers;
    HXVElementTypeEnableMgr m_enableMgr;
    HXVCloudProjBaseInfo m_cloudInfo;
    Place m_place;
    bool m_modified;
    bool m_quietSave = false;
};

} // namespace host
