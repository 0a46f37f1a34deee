/*
 * Compares the import of a project in the civil layout with the bare work behind it. Both cases
 * rewrite their sample before the clock starts; the floor then unpacks it, copies its database row
 * by row and packs the copy.
 */
#include "Bench.h"
#include "Sample/CivilLayout.h"
#include "shell/TDRPluginUtils.h"

#include <QTemporaryDir>

namespace bench {
namespace {

QString civilProjectFile(Size size)
{
    const QString file = projectFile(size);
    if (!sample::rewriteAsCivil(file))
        qFatal("Cannot write the civil sample");
    return file;
}

void civilImport(benchmark::State& state, Size size)
{
    const QString file = civilProjectFile(size);
    for (auto _ : state) {
        // A new folder for each iteration means that the target file does not exist yet.
        const QTemporaryDir folder;
        QString message;
        if (TDRPluginUtils::openCVKProjectFile(file, folder.filePath("Imported.TDR4"), true, message)
            != EnNVAMsgErrorCode::Success)
            state.SkipWithError("The import failed");
    }
}

void civilImportFloor(benchmark::State& state, Size size)
{
    const QString file = civilProjectFile(size);
    for (auto _ : state) {
        const QTemporaryDir folder;
        unzip(file, folder.path());
        copyEveryRow(folder.filePath("ProjectData.ZVS"), folder.filePath("Copy.ZVS"));
        zip({folder.filePath("Copy.ZVS")}, folder.filePath("Imported.TDR4"));
    }
}

const Case kCivilImport("CivilImport", kWholeProject, civilImport, civilImportFloor);

} // namespace
} // namespace bench
