/*
 * Times opening, splitting, saving and drawing a project, and measures the memory that opening
 * takes. The floors for opening and saving work on the same sample with bare libzip and SQLite.
 * Cases that open repeatedly close the project off the clock, while saving and drawing keep one
 * project open throughout.
 */
#include "Bench.h"
#include "Host/store/Files.h"
#include "Sample/Sample.h"
#include "project/files/TDRServiceMgr.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <malloc.h>

namespace bench {
namespace {

/// The most memory, in bytes, that the process has while it opens and shows the project.
double peakMemoryOpening(Size size)
{
    const QString file = projectFile(size);
    // Gives freed heap back to the system, so that leftovers of earlier cases are not counted in
    // the new peak.
    malloc_trim(0);
    QFile peak("/proc/self/clear_refs");
    peak.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // On Linux, writing 5 here resets the peak resident size, VmHWM, to what is resident now.
    // Without it the value read below could stem from an earlier, larger project.
    peak.write("5");

    workbench().projects().openProject(file);
    settle();
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // The kernel gives VmHWM in units of 1024 bytes, so a line with 2048 kB becomes 2097152.
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status.readAll()).captured(1).toDouble() * 1024;
}

double unpackedSize(const IHXVProjectFile* file)
{
    double size = 0;
    for (const QString& name : file->fileNames())
        size += QFileInfo(file->workFolder() + name).size();
    return size;
}

void openProject(benchmark::State& state, Size size)
{
    const QString file = projectFile(size);
    for (auto _ : state) {
        TDRServiceMgr::openFile(&workbench().projects(), file, true, true);
        untimed(state, closeProject);
    }

    // The peak with an empty project stands for what the process needs anyway, and is subtracted.
    // If the peaks are 200 and 500 MB and the files unpack to 100 MB, the counter is 3. The full
    // project has to be opened second, because its unpacked size is read from the current service
    // afterwards.
    const double empty = peakMemoryOpening({0, 0});
    const double full = peakMemoryOpening(size);
    state.counters["MemoryOverUnpackedSize"] =
        (full - empty) / unpackedSize(workbench().window().currentService()->project()->projectFile());
}

void openFloor(benchmark::State& state, Size size)
{
    const QString file = projectFile(size);
    for (auto _ : state) {
        const QTemporaryDir folder;
        for (const QString& database : unzip(file, folder.path()))
            readEveryRow(database);
    }
}

void saveProject(benchmark::State& state, Size size)
{
    IHXVService* service = open(size);
    IHXVElementDrawObj* column = service->state()->currentFloor()->drawObjs({TElementType::Column}).first();
    for (auto _ : state) {
        // Flipping the lock gives each save a change to write.
        column->setLocked(!column->isLocked());
        TDRServiceMgr::saveService(&workbench().projects(), service, {}, true);
    }
}

void saveFloor(benchmark::State& state, Size size)
{
    const QTemporaryDir folder;
    const QStringList files = unzip(projectFile(size), folder.path());
    for (auto _ : state)
        zip(files, folder.filePath("Saved.zip"));
}

void showFloor(benchmark::State& state, Size size)
{
    open(size);
    HXVModelViewer* view = workbench().window().modelViewer();
    for (auto _ : state) {
        view->viewer()->Scene()->SetDirty();
        // repaint() draws at once instead of queueing an update, so the drawing falls within the
        // timed part without settle().
        view->repaint();
    }
}

/// Opens one floor that stands for as many storeys as the size has floors, which makes them all.
void splitStandardFloor(benchmark::State& state, Size size)
{
    const QString file =
        QDir::temp().filePath(QStringLiteral("Standard%1x%2.TDR4").arg(size.floors).arg(size.grid));
    // Builds a single floor and then sets its standard count, so for 30 floors the file holds one
    // floor that counts 30 times.
    const auto standard = [size](IHXVService& service) {
        sample::gridBuilder(1, size.grid)(service);
        service.model()->floors().first()->setStandardCount(size.floors);
    };
    if (!fileExists(file) && !sample::write(file, standard))
        qFatal("Cannot write the sample");
    const QString copy = QDir::temp().filePath("Standard.TDR4");
    for (auto _ : state) {
        // Each round needs the unsplit file again, and the project has to be closed before its
        // file is overwritten.
        untimed(state, [&] {
            closeProject();
            copyFile(file, copy, true);
        });
        workbench().projects().openProject(copy);
    }
    // Looks at the project of the last round, which is still open.
    if (workbench().window().currentService()->model()->floors().size() != size.floors)
        state.SkipWithError("The floor was not split");
}

const Case kOpen("Open", kWholeProject, openProject, openFloor);
const Case kSplitStandardFloor("SplitStandardFloor", kWholeProject, splitStandardFloor);
const Case kSave("Save", kWholeProject, saveProject, saveFloor);
const Case kShowFloor("ShowFloor", kOneFloor, showFloor);

} // namespace
} // namespace bench
