/*
 * Sets up the application, runs the registered benchmarks and then prints how the large cases
 * compare with the small ones and the floors. ReportRuns() collects the times by case and size,
 * and Finalize() divides them after the last run.
 */
#include "Bench.h"
#include "Host/ui/MainWindow.h"
#include "host/HXVCore.h"
#include "support/Sandbox.h"

#include <QApplication>

namespace {

/// Adds the ratios that the cases are held to.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter()
        : ConsoleReporter(OO_None)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // function_name leaves out suffixes such as the iteration count, so Open/large splits
            // into the case Open and the size large.
            const QStringList name = QString::fromStdString(run.run_name.function_name).split('/');
            m_times[name.first()][name.last()] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        for (const auto& [name, times] : m_times) {
            for (const char* base : {"small", "floor"}) {
                // A filter may have left out one side, in which case there is no ratio. Times of
                // 500 and 50 print as 10.00.
                if (times.contains("large") && times.contains(base))
                    printf("%-28s large / %s = %.2f\n", qPrintable(name), base, times["large"] / times[base]);
            }
        }
    }

private:
    std::map<QString, QHash<QString, double>> m_times;
};

} // namespace

int main(int argc, char* argv[])
{
    // This has to be looked up before Initialize(), which takes the arguments it knows out of
    // argv.
    const bool hasOwnFormat = std::any_of(argv, argv + argc, [](const char* argument) {
        return QByteArray(argument).startsWith("--benchmark_format");
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    // These locals go in reverse order: the workbench and its widgets while the application still
    // exists, and the sandbox last.
    const test::Sandbox sandbox;
    host::scaleToScreens();
    const QApplication app(argc, argv);
    HXVSystemOptions::getInstance()->setSysOption("SilentForAll", true);
    const std::unique_ptr<Workbench> workbench = bench::startWorkbench();

    RatioReporter reporter;
    // With null, the library makes the reporter for the requested format itself, and the ratio
    // lines stay out of that output.
    benchmark::RunSpecifiedBenchmarks(hasOwnFormat ? nullptr : &reporter);
    benchmark::Shutdown();
}
