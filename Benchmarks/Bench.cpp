/*
 * Holds what the benchmarks share: registration, the one workbench with its project, and the bare
 * libzip and SQLite passes that serve as floors. startWorkbench() has to run before anything that
 * goes through workbench(), which dereferences a plain pointer. open() relies on projectFile() to
 * close the current project and lay down a fresh copy, then opens that copy and lets the window
 * catch up.
 */
#include "Bench.h"

#include "Sample/Sample.h"
#include "host/HXVControls.h"
#include "project/files/TDRServiceMgr.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <sqlite3.h>
#include <unistd.h>
#include <zip.h>

namespace bench {
namespace {

Workbench* s_workbench = nullptr;

void add(const std::string& name, Case::Function function, Size size)
{
    // The count is fixed at five, so the library does not pick one itself and a case that changes
    // the project runs a known number of times.
    benchmark::RegisterBenchmark(name.c_str(), function, size)->Unit(benchmark::kMillisecond)->Iterations(5);
}

void forEachRow(sqlite3* database, const QByteArray& sql, const std::function<void(sqlite3_stmt*)>& function)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    // A statement that could not be prepared stays null; stepping it gives no row, so the function
    // is not called, and finalizing null does nothing.
    while (sqlite3_step(statement) == SQLITE_ROW)
        function(statement);
    sqlite3_finalize(statement);
}

void readColumns(sqlite3_stmt* row)
{
    for (int i = 0; i < sqlite3_column_count(row); ++i) {
        // The type has to be asked for before the value is fetched, because a fetch may convert
        // the column.
        const int type = sqlite3_column_type(row, i);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            benchmark::DoNotOptimize(sqlite3_column_double(row, i));
        else if (type != SQLITE_NULL)
            benchmark::DoNotOptimize(sqlite3_column_blob(row, i));
    }
}

} // namespace

// Runs while namespace-scope objects are constructed, so the cases are registered before main()
// asks for them. The floor takes the large size, since it is compared with /large: with
// kWholeProject, Open/small has 3 floors, and Open/large and Open/floor have 30 each.
Case::Case(const std::string& name, Sizes sizes, Function run, Function floor)
{
    add(name + "/small", run, sizes.small);
    add(name + "/large", run, sizes.large);
    if (floor)
        add(name + "/floor", floor, sizes.large);
}

Workbench& workbench()
{
    return *s_workbench;
}

std::unique_ptr<Workbench> startWorkbench()
{
    Workbench::setUpApplication();
    auto started = std::make_unique<Workbench>();
    started->window().resize(1920, 1080);
    started->window().show();
    // This pointer only borrows. The caller owns the workbench, and workbench() must not be used
    // once that owner is gone.
    s_workbench = started.get();
    return started;
}

QString projectFile(Size size)
{
    // The project may be open from the very copy that is overwritten below, so it is closed first.
    closeProject();
    // The generated sample is kept under a name made from its size, such as 30x20.TDR4, and is
    // written only if it is missing. Callers get a copy, so that what they save or rewrite does
    // not reach it.
    const QString original =
        QDir::temp().filePath(QStringLiteral("%1x%2.TDR4").arg(size.floors).arg(size.grid));
    const QString copy = QDir::temp().filePath("Project.TDR4");
    const bool written =
        fileExists(original) || sample::write(original, sample::gridBuilder(size.floors, size.grid));
    if (!written || !copyFile(original, copy, true))
        qFatal("Cannot write the sample");
    return copy;
}

IHXVService* open(Size size)
{
    if (!workbench().projects().openProject(projectFile(size)))
        qFatal("Cannot open the sample");
    settle();
    return workbench().window().currentService();
}

void closeProject()
{
    TDRServiceMgr::closeCurrentService(&workbench().projects());
}

QWidget* run(const QString& actionId)
{
    workbench().window().uiService()->runAction(actionId);
    return HXVModellessMgr::getInstance()->getCurShowWidget();
}

void pickAll()
{
    QTest::keyClick(workbench().window().modelViewer(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(workbench().window().modelViewer(), Qt::Key_Return);
}

void settle()
{
    // The second pass takes up events that were queued during the first and left pending.
    QApplication::processEvents();
    QApplication::processEvents();
}

QStringList unzip(const QString& archive, const QString& folder)
{
    QStringList paths;
    // 1 << 18 is 262144 bytes, or 256 KiB. It needs no initial value, as only the bytes that
    // zip_fread() has filled are written out.
    QByteArray buffer(1 << 18, Qt::Uninitialized);
    zip_t* package = zip_open(QFile::encodeName(archive), ZIP_RDONLY, nullptr);
    for (zip_int64_t i = 0; i < zip_get_num_entries(package, 0); ++i) {
        QFile target(folder + '/' + zip_get_name(package, i, 0));
        target.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        zip_file_t* entry = zip_fopen_index(package, i, 0);
        // zip_fread() gives 0 at the end of the entry and -1 on an error; either ends the loop.
        for (zip_int64_t count; (count = zip_fread(entry, buffer.data(), buffer.size())) > 0;)
            target.write(buffer.constData(), count);
        zip_fclose(entry);
        paths << target.fileName();
    }
    // Nothing was changed, so the archive is let go without the writing that zip_close() is for.
    zip_discard(package);
    return paths;
}

void zip(const QStringList& files, const QString& archive)
{
    zip_t* package = zip_open(QFile::encodeName(archive), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const QString& file : files) {
        // The entry is named after the file alone, without its folder. libzip reads the source
        // only in zip_close(), so the files have to stay in place until then.
        const zip_int64_t index = zip_file_add(package, QFileInfo(file).fileName().toUtf8(),
                                               zip_source_file(package, QFile::encodeName(file), 0, 0), 0);
        zip_set_file_compression(package, index, ZIP_CM_DEFLATE, 1);
    }
    zip_close(package);
    // zip_close() has closed its own handle, so the archive is opened again just to have a
    // descriptor for fsync(), which flushes the file whichever descriptor wrote it.
    QFile written(archive);
    written.open(QIODevice::ReadOnly);
    fsync(written.handle());
}

void readEveryRow(const QString& path)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(QFile::encodeName(path), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // The list of tables is still being stepped while each table is read; SQLite allows several
    // open statements on one connection. The brackets quote names that are not plain identifiers.
    forEachRow(
        database, "SELECT name FROM sqlite_master WHERE type = 'table'", [database](sqlite3_stmt* table) {
            forEachRow(database,
                       "SELECT * FROM ["
                           + QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(table, 0))) + ']',
                       readColumns);
        });
    sqlite3_close(database);
}

void copyEveryRow(const QString& path, const QString& copyPath)
{
    sqlite3* database = nullptr;
    sqlite3* copy = nullptr;
    sqlite3_open_v2(QFile::encodeName(path), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_open_v2(QFile::encodeName(copyPath), &copy,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // One transaction spans all tables. Without it every insert would be a transaction of its own,
    // and the commits would outweigh the copying.
    sqlite3_exec(copy, "BEGIN", nullptr, nullptr, nullptr);
    forEachRow(database, "SELECT name, sql FROM sqlite_master WHERE type = 'table'",
               [&](sqlite3_stmt* table) {
                   const QByteArray name =
                       '[' + QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(table, 0))) + ']';
                   sqlite3_exec(copy, reinterpret_cast<const char*>(sqlite3_column_text(table, 1)), nullptr,
                                nullptr, nullptr);
                   sqlite3_stmt* insert = nullptr;
                   forEachRow(database, "SELECT * FROM " + name, [&](sqlite3_stmt* row) {
                       const int columns = sqlite3_column_count(row);
                       // The insert is prepared at the first row, when the number of columns is
                       // known: three columns give VALUES (?,?,?). For an empty table it stays
                       // null, and finalizing it does nothing.
                       if (!insert)
                           sqlite3_prepare_v2(copy,
                                              "INSERT INTO " + name + " VALUES (?"
                                                  + QByteArray(",?").repeated(columns - 1) + ')',
                                              -1, &insert, nullptr);
                       // Parameters are counted from 1, columns from 0.
                       for (int i = 0; i < columns; ++i)
                           sqlite3_bind_value(insert, i + 1, sqlite3_column_value(row, i));
                       sqlite3_step(insert);
                       // A statement that has been stepped takes new values only after a reset.
                       sqlite3_reset(insert);
                   });
                   sqlite3_finalize(insert);
               });
    sqlite3_exec(copy, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(copy);
    sqlite3_close(database);
}

} // namespace bench
