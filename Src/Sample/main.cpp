#include "Sample.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

int fail(const QString& message)
{
    QTextStream(stderr) << "tdr-sample: " << message << Qt::endl;
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);

    const QCommandLineOption floors("floors", "Write <N> equal floors instead of the showcase.", "N", "3");
    const QCommandLineOption grid("grid", "Put <G> x <G> columns on each of those floors.", "G", "20");
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a sample project.");
    parser.addHelpOption();
    parser.addOptions({floors, grid});
    parser.addPositionalArgument("OUT", "The project file to write.");
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        return fail("name one file to write; see --help");

    sample::Builder builder = sample::buildShowcase;
    if (parser.isSet(floors) || parser.isSet(grid)) {
        const int floorCount = parser.value(floors).toInt();
        const int gridSize = parser.value(grid).toInt();
        if (floorCount < 1 || gridSize < 1)
            return fail("--floors and --grid take a whole number from 1");
        builder = sample::gridBuilder(floorCount, gridSize);
    }

    const HXVResult result = sample::write(parser.positionalArguments().first(), builder);
    return result ? EXIT_SUCCESS : fail(result.reason());
}
