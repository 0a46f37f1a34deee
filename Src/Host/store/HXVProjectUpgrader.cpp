/*
 * Upgrades a project by copying its records into a newly opened target database, running the steps
 * that are due on it, and giving it to the project file in place of the old one. The comparator,
 * the two methods and the steps must be registered beforehand; they lie in one registry that all
 * upgraders share. execute() hands the target over only at its very end, so a step that fails
 * leaves the file with the database it had.
 */
#include "ProjectFile.h"
#include "Records.h"
#include "Versions.h"

namespace {

struct Registry
{
    // Steps are not asked for: without any, an upgrade still copies the tables.
    bool isComplete() const { return comparator && repeats && scripts; }

    std::unique_ptr<HXVVersionComparator> comparator;
    std::unique_ptr<HXVDealRepeatMethod> repeats;
    std::unique_ptr<HXVReplaceScriptMethod> scripts;
    std::vector<std::unique_ptr<HXVUpgradeExecutor>> steps;
};

Registry s_registry;

std::vector<HXVUpgradeExecutor*> stepsDueFor(const vtx::CDatabase& source)
{
    const QString stored = host::storedVersion(source);
    std::vector<HXVUpgradeExecutor*> due;
    for (const auto& step : s_registry.steps) {
        // With a stored version 3 and steps for 2, 3 and 4, only the last is due. The steps keep
        // the order of their registration and are not sorted by version, so they have to be
        // registered oldest first.
        if (s_registry.comparator->isOlder(stored, step->version()))
            due.push_back(step.get());
    }
    return due;
}

/// The default values that the user has given to fields, such as those of custom properties.
void copyDefaults(const vtx::CDBTable& source, const vtx::CDBTable& target)
{
    for (int i = 0; i < source.FieldCount(); ++i) {
        const vtx::CDBField& field = *source.GetField(i);
        // Fills only gaps: a default that the target already has stays, and a field that it lacks
        // is passed over.
        if (vtx::CDBField* twin = target.GetField(field.Name());
            twin && twin->GetDefaultExpr().isEmpty() && !field.GetDefaultExpr().isEmpty())
            twin->SetDefaultExpr(field.GetDefaultExpr());
    }
}

/// Where the stored project has a table, its records take the place of the template's.
void copyTables(const vtx::CDatabase& source, vtx::CDatabase& target)
{
    for (int i = 0; i < source.TableCount(); ++i) {
        const vtx::CDBTable& table = *source.GetTable(i);
        vtx::CDBTable* twin = target.GetTable(table.Name());
        QString keyField;
        // A table that the target lacks, or that the method skips, is left out whole, so the
        // target keeps its own records there.
        if (!twin || s_registry.repeats->repeatMode(table.Name(), keyField) == HXVDealRepeatMethod::Skip)
            continue;
        // The target's own records go first, or they would stand beside the stored ones.
        for (const HXVDBRecord record : twin->GetAllInstanceRecords())
            record.erase();
        host::copyInstanceRecords(table, *twin, s_registry.scripts.get());
        copyDefaults(table, *twin);
    }
}

/// Erases the records whose link names a record that is gone, and tells whether there were any.
bool eraseDangling(const vtx::CDBTable* table, QStringView link)
{
    bool erased = false;
    for (const HXVDBRecord record : table ? table->GetAllRecords() : HXVDBRecords()) {
        // A null link is no dangling one, so records that link to nothing stay.
        if (!record.isNull(link) && !record.masterRecord(link)) {
            record.erase();
            erased = true;
        }
    }
    return erased;
}

/// A step that drops an element or a drawn object leaves what depends on it to the host.
void eraseOrphans(const vtx::CDatabase& database)
{
    const vtx::CDBTable* objects = database.GetTable(u"ElementDrawObj");
    // Erasing one object can leave others whose PID names it, so the passes go on until one erases
    // nothing. If B hangs on a lost A, and C on B but is listed before it, the first PID pass
    // erases B, the second C, and the third ends the loop.
    for (bool erased = eraseDangling(objects, u"ElementID"); erased;)
        erased = eraseDangling(objects, u"PID");
    // Comes last, when no more objects will go, and runs even if none went.
    eraseDangling(database.GetTable(u"Shape"), u"EDOID");
}

} // namespace

HXVProjectUpgrader::HXVProjectUpgrader(vtx::CDatabase* sysInfo, vtx::CDatabase* modelInfo)
    : m_sysInfo(sysInfo)
    , m_modelInfo(modelInfo)
{
}

bool HXVProjectUpgrader::registerComparator(std::unique_ptr<HXVVersionComparator> comparator)
{
    // A later registration replaces the earlier one. A null one gives false and leaves the
    // registry incomplete, so that execute() refuses to run.
    return bool(s_registry.comparator = std::move(comparator));
}

bool HXVProjectUpgrader::registerDealRepeatMethod(std::unique_ptr<HXVDealRepeatMethod> method)
{
    return bool(s_registry.repeats = std::move(method));
}

bool HXVProjectUpgrader::registerReplaceScriptMethod(std::unique_ptr<HXVReplaceScriptMethod> method)
{
    return bool(s_registry.scripts = std::move(method));
}

const std::vector<std::unique_ptr<HXVUpgradeExecutor>>& HXVProjectUpgrader::executors()
{
    return s_registry.steps;
}

bool HXVProjectUpgrader::registerExecutor(std::unique_ptr<HXVUpgradeExecutor> step)
{
    auto& steps = s_registry.steps;
    const HXVUpgradeExecutor& added = *step;
    // Steps are told apart by their class, so a second object of the same class is refused and
    // destroyed. The step must not be null.
    if (std::any_of(steps.begin(), steps.end(),
                    [&](const auto& other) { return typeid(*other) == typeid(added); }))
        return false;
    steps.push_back(std::move(step));
    return true;
}

HXVUpgradeCase HXVProjectUpgrader::needUpgrade(IHXVProjectFile* file) const
{
    return host::versionCaseOf(file->projectDatabase());
}

bool HXVProjectUpgrader::execute(IHXVProjectFile* file, const DatabaseFunction& openTarget,
                                 const HXVProgressFunction& progress) const
{
    const auto report = [&](size_t percent) {
        if (progress)
            progress(int(percent));
    };
    vtx::CDatabase* source = file->projectDatabase();
    // The target is opened only once there is a source and a complete registry, so a refusal costs
    // nothing.
    std::unique_ptr<vtx::CDatabase> target = source && s_registry.isComplete() ? openTarget(file) : nullptr;
    if (!target)
        return false;

    const std::vector<HXVUpgradeExecutor*> steps = stepsDueFor(*source);
    {
        // The block ends the edit before the target is handed over; on an early return it also
        // ends first, as the target is declared outside.
        const host::ScopedEdit edit(*target);
        report(0);
        copyTables(*source, *target);
        // Two loops, so that every step has had its first call, on the copied records, before any
        // gets its second.
        for (HXVUpgradeExecutor* step : steps)
            step->beforeFillShapeScript(target.get(), source);
        for (HXVUpgradeExecutor* step : steps)
            step->afterFillShapeScript(target.get(), source);

        for (size_t i = 0; i < steps.size(); ++i) {
            // The steps share the second half of the progress: four of them report 50, 62, 75 and
            // 87.
            report(50 + 50 * i / steps.size());
            steps[i]->setFileList(file->fileNames());
            steps[i]->setAllDB(source, target.get(), m_sysInfo, m_modelInfo);
            if (!steps[i]->execUpgrade())
                return false;
        }
        eraseOrphans(*target);
    }
    report(100);
    // The cast is unchecked, so the file must be a host::ProjectFile.
    return static_cast<host::ProjectFile*>(file)->replaceProjectDatabase(std::move(target));
}

int HXVProjectFileUtils::upgradeProjectFile(IHXVProjectFile* file, bool /*silent*/)
{
    const HXVUpgradeCase versionCase = host::versionCaseOf(file->projectDatabase());
    return versionCase == HXVUpgradeCase::Older ? 0 : int(versionCase);
}

void HXVProjectFileUtils::InitNewCalcPool(vtx::CDatabase* database)
{
    for (const QStringView name : {QStringView(u"Floor"), QStringView(u"Element")}) {
        // A null database or a missing table is passed over.
        if (const vtx::CDBTable* table = database ? database->GetTable(name) : nullptr)
            table->FindByID(0);
    }
}
