#include "ProjectFile.h"
#include "Records.h"
#include "Versions.h"

#include <QFile>

namespace {

std::vector<std::unique_ptr<HXVUpgradeExecutor>>& registeredSteps()
{
    static std::vector<std::unique_ptr<HXVUpgradeExecutor>> steps;
    return steps;
}

std::vector<HXVUpgradeExecutor*> stepsDueFor(const vtx::CDatabase& source)
{
    const QVersionNumber stored = host::parseVersion(host::storedVersion(source));
    std::vector<HXVUpgradeExecutor*> due;
    for (const auto& step : registeredSteps()) {
        if (stored < host::parseVersion(step->version()))
            due.push_back(step.get());
    }
    return due;
}

/// Where the stored project has a table, its records take the place of the template's.
void copyTables(const vtx::CDatabase& source, vtx::CDatabase& target)
{
    for (int i = 0; i < source.TableCount(); ++i) {
        const vtx::CDBTable& table = *source.GetTable(i);
        if (vtx::CDBTable* twin = target.GetTable(table.Name())) {
            for (const HXVDBRecord record : twin->GetAllInstanceRecords())
                record.erase();
            host::copyInstanceRecords(table, *twin);
        }
    }
}

} // namespace

HXVProjectUpgrader::HXVProjectUpgrader(vtx::CDatabase* sysInfo, vtx::CDatabase* modelInfo)
    : m_sysInfo(sysInfo)
    , m_modelInfo(modelInfo)
{
}

bool HXVProjectUpgrader::registerExecutor(std::unique_ptr<HXVUpgradeExecutor> step)
{
    auto& steps = registeredSteps();
    const HXVUpgradeExecutor& added = *step;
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
    std::unique_ptr<vtx::CDatabase> target = source ? openTarget(file) : nullptr;
    if (!target)
        return false;

    const std::vector<HXVUpgradeExecutor*> steps = stepsDueFor(*source);
    {
        const host::ScopedEdit edit(*target);
        report(0);
        copyTables(*source, *target);
        for (HXVUpgradeExecutor* step : steps)
            step->beforeFillShapeScript(target.get(), source);
        for (HXVUpgradeExecutor* step : steps)
            step->afterFillShapeScript(target.get(), source);

        for (size_t i = 0; i < steps.size(); ++i) {
            report(50 + 50 * i / steps.size());
            steps[i]->setFileList(file->fileNames());
            steps[i]->setAllDB(source, target.get(), m_sysInfo, m_modelInfo);
            if (!steps[i]->execUpgrade())
                return false;
        }
        host::stampVersion(*target);
    }
    report(100);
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
        if (const vtx::CDBTable* table = database ? database->GetTable(name) : nullptr)
            table->FindByID(0);
    }
}
