#pragma once

// Benchmarks drive the real commands and windows. Each case comes small and large, which is ten times the
// work, and may have a floor: the large case's unavoidable work, done with bare SQLite and libzip.

#include "Workbench/Workbench.h"

#include <benchmark/benchmark.h>

namespace bench {

struct Size
{
    int floors;
    int grid;
};

struct Sizes
{
    Size small;
    Size large;
};

constexpr Sizes kWholeProject{{3, 20}, {30, 20}};
constexpr Sizes kOneFloor{{1, 20}, {1, 64}};

/// Registers NAME/small, NAME/large and NAME/floor. To be made at namespace scope.
struct Case
{
    using Function = void (*)(benchmark::State& state, Size size);
    Case(const std::string& name, Sizes sizes, Function run, Function floor = nullptr);
};

Workbench& workbench();
/// Makes the workbench for main(), which must outlast every benchmark.
std::unique_ptr<Workbench> startWorkbench();

/// A fresh copy of the sample of that size. Closes the open project first.
QString projectFile(Size size);
IHXVService* open(Size size);
void closeProject();

/// Runs a ribbon action, and gives the tool window that is then shown.
QWidget* run(const QString& actionId);
/// Answers the running pick with everything that it takes.
void pickAll();
/// Lets pending events, and so painting, happen.
void settle();

/// Runs the function with the clock stopped.
template <class Function>
void untimed(benchmark::State& state, Function function)
{
    state.PauseTiming();
    function();
    state.ResumeTiming();
}

// For floors.
/// Unpacks with bare libzip, and gives the paths of the files.
QStringList unzip(const QString& archive, const QString& folder);
/// Packs with bare libzip at the product's level, and syncs.
void zip(const QStringList& files, const QString& archive);
/// Reads every column of every row with bare SQLite.
void readEveryRow(const QString& database);
/// Reads every row and inserts it into a new database, with bare SQLite.
void copyEveryRow(const QString& database, const QString& copy);

} // namespace bench
