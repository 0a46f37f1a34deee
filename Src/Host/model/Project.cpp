/*
 * Joins a project's work files to the model built on them and tracks whether they hold edits that
 * no save has taken along. Construction completes the database, loads the last place and only then
 * starts to watch the store. From there on, reported changes and failed writes reach
 * setModified(), which tells the observers, and a successful save clears the flag again.
 */
#include "Project.h"

#include "Host/store/Records.h"
#include "Host/store/Schema.h"
#include "Host/store/SystemDatabases.h"
#include "Host/store/Versions.h"
#include "host/HXVCore.h"

#include <QFileInfo>
#include <QUuid>

namespace host {
namespace {

/// The model can then rely on its tables, whatever the file left out.
vtx::CDatabase& completedDatabase(ProjectFile& file)
{
    vtx::CDatabase& database = *file.projectDatabase();
    const ScopedEdit edit(database);
    applySchema(database, schemaOf(kProjectDatabase));
    // A GUID that is already there is kept; only an empty one is replaced.
    if (const HXVDBRecord info = database.GetTable(u"DBInfo")->GetPropRecord();
        info.getString(u"GUID").isEmpty())
        info.setString(u"GUID", QUuid::createUuid().toString());
    return database;
}

// 100 is reported only after success, so a failed write never looks finished. The progress
// function may be empty.
HXVResult withProgress(const HXVProgressFunction& progress, const std::function<HXVResult()>& write)
{
    if (progress)
        progress(0);
    HXVResult result = write();
    if (progress && result)
        progress(100);
    return result;
}

} // namespace

// This relies on the order of the members: m_file must exist before completedDatabase() uses it,
// and m_model before the body reads its tables.
Project::Project(std::unique_ptr<ProjectFile> file)
    : m_file(std::move(file))
    , m_model(completedDatabase(*m_file))
    , m_modified(m_file->differsFromFile())
{
    if (const HXVDBRecords state = m_model.table(u"ProjState").GetAllRecords(); !state.empty())
        m_place = {state[0].getInt64(u"CurFloorID", -1), state[0].getInt(u"CurLayer", m_place.elementType)};
    // Added last, so that completing the tables and the GUID above does not reach changed().
    Connection::of(*database()).observers().add(this);
}

Project::~Project()
{
    Connection::of(*database()).observers().remove(this);
}

std::unique_ptr<Project> Project::createEmpty()
{
    const QString folder = HXVAppInfo::gAppInfo()->userDataPath() + QUuid::createUuid().toString() + '/';
    auto file = std::make_unique<ProjectFile>(folder, true);
    // The order counts: the folder must exist before the template is copied into it, and the
    // database is asked for only once its file is there.
    if (!forceDirectories(folder) || !copyProjectTemplate(folder + kProjectDatabase)
        || !file->projectDatabase())
        return nullptr;
    HXVDBOperator::convertModelData(file->projectDatabase(), HXVKSTWManager::getKSTW("ModelInfo.ZVS"),
                                    HXVKSTWManager::getKSTW("SysInfo.ZVS"));
    file->setUpUserInfo(HXVKSTWManager::getKSTW("UserInfo.ZVS"));
    return std::make_unique<Project>(std::move(file));
}

QString Project::name() const
{
    if (!isNew())
        return QFileInfo(filePath()).completeBaseName();
    return m_model.table(u"ProjInfo").Find(u"FieldName", "ProjectName").getString(u"FieldValue");
}

QString Project::identifier() const
{
    return m_model.table(u"DBInfo").GetPropRecord().getString(u"GUID");
}

QString Project::version() const
{
    return storedVersion(*database());
}

void Project::setModified(bool modified)
{
    // Only a flip of the flag notifies; setting the same value again is silent.
    if (std::exchange(m_modified, modified) != modified)
        m_observers.notify(HXVNotice::ModifiedChanged, this);
}

void Project::changed(const Change& change)
{
    // The place that update() writes goes to ProjState, and so leaves the flag alone.
    if (!m_modified && !change.record.table()->Inherits(u"ProjState"))
        setModified(true);
}

void Project::writingFailed(const HXVResult& /*result*/, bool first)
{
    // Until a write succeeds, the edits live only here: closing must not let them go without asking.
    setModified(true);
    if (first)
        m_observers.notify(WorkFilesUnwritable, this);
}

// Runs to its end before it returns, whatever async says. The flag is cleared before done() is
// called, and on failure neither happens.
HXVResult Project::save(const QString& path, bool /*async*/, const std::function<void()>& done,
                        const HXVProgressFunction& progress)
{
    HXVResult result = withProgress(progress, [&] { return m_file->saveAs(path); });
    if (result) {
        setModified(false);
        if (done)
            done();
    }
    return result;
}

HXVResult Project::exportTo(const QString& path, bool /*async*/, const HXVProgressFunction& progress)
{
    return withProgress(progress, [&] { return m_file->repack(path); });
}

void Project::update()
{
    const ScopedEdit edit(*database());
    setValues(m_model.table(u"ProjState").GetPropRecord(),
              {{u"CurFloorID", m_place.floorId}, {u"CurLayer", m_place.elementType}});
}

void Project::beforeClose()
{
    // If the close is called off and the process then dies, the work folder has everything.
    std::ignore = database()->Flush();
}

} // namespace host

std::unique_ptr<IHXVProject> createProject(std::unique_ptr<IHXVProjectFile> file)
{
    // The file must be a host::ProjectFile, as static_cast does not check it; release() hands it
    // over to the new project.
    return std::make_unique<host::Project>(
        std::unique_ptr<host::ProjectFile>(static_cast<host::ProjectFile*>(file.release())));
}

HXVResult HXVProjectUtils::save(IHXVProject* project)
{
    if (project->isNew())
        return HXVResult::failure("工程还没有文件");
    return project->save(project->filePath(), false, {}, {});
}
