/*
 * Command line tool that writes a sample project to the given path. It checks the options before
 * it writes anything, chooses the showcase or the grid builder, saves the project and then, if
 * asked, rewrites the saved file in an older layout or as a civil project. A later stage runs only
 * if the earlier ones succeeded, and the reason of a failure goes to stderr.
 */
#include "CivilLayout.h"
#include "OldLayout.h"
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
    const QCommandLineOption asOf("as-of", "Store it as <BUILD> did: 1178, 1190, 1210 or 1230.", "BUILD");
    const QCommandLineOption civil("civil", "Store it as a civil project, to be imported.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a sample project.");
    parser.addHelpOption();
    parser.addOptions({floors, grid, asOf, civil});
    parser.addPositionalArgument("OUT", "The project file to write.");
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        return fail("name one file to write; see --help");

    sample::Builder builder = sample::buildShowcase;
    // Either option is enough to leave the showcase, and the other keeps its default: --grid 5
    // alone gives 3 floors of 5 × 5 columns.
    if (parser.isSet(floors) || parser.isSet(grid)) {
        const int floorCount = parser.value(floors).toInt();
        const int gridSize = parser.value(grid).toInt();
        // toInt() gives 0 for text that is not a whole number, so such text is refused here too.
        if (floorCount < 1 || gridSize < 1)
            return fail("--floors and --grid take a whole number from 1");
        builder = sample::gridBuilder(floorCount, gridSize);
    }

    const int build = parser.value(asOf).toInt();
    if (parser.isSet(asOf)
        && std::count(std::begin(sample::kOldBuilds), std::end(sample::kOldBuilds), build) == 0)
        return fail("--as-of takes 1178, 1190, 1210 or 1230");

    if (parser.isSet(asOf) && parser.isSet(civil))
        return fail("--as-of and --civil exclude each other");

    const QString path = parser.positionalArguments().first();
    HXVResult result = sample::write(path, builder);
    if (result && parser.isSet(asOf))
        result = sample::rewriteAsOf(path, build);
    if (result && parser.isSet(civil))
        result = sample::rewriteAsCivil(path);
    return result ? EXIT_SUCCESS : fail(result.reason());
}
