/*
 * Compares opening a project in the layout of the first listed old build with the bare work of
 * converting it. The floor unpacks the same file and copies each database row by row, but does not
 * pack the copies.
 */
#include "Bench.h"
#include "Sample/OldLayout.h"
#include "project/files/TDRServiceMgr.h"

#include <QTemporaryDir>

namespace bench {
namespace {

QString oldestProjectFile(Size size)
{
    const QString file = projectFile(size);
    if (!sample::rewriteAsOf(file, sample::kOldBuilds[0]))
        qFatal("Cannot write the old sample");
    return file;
}

void upgrade(benchmark::State& state, Size size)
{
    const QString file = oldestProjectFile(size);
    for (auto _ : state) {
        if (!TDRServiceMgr::openFile(&workbench().projects(), file, true, false))
            state.SkipWithError("The upgrade failed");
        untimed(state, closeProject);
    }
}

void upgradeFloor(benchmark::State& state, Size size)
{
    const QString file = oldestProjectFile(size);
    for (auto _ : state) {
        // A new folder each time lets every copy start as an empty database, in which the tables
        // can be created.
        const QTemporaryDir folder;
        for (const QString& database : unzip(file, folder.path()))
            copyEveryRow(database, database + ".new");
    }
}

const Case kUpgrade("Upgrade", kWholeProject, upgrade, upgradeFloor);

} // namespace
} // namespace bench
