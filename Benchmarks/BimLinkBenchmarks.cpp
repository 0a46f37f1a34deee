/*
 * Times the silent import of a generated model-exchange file into a very small project. The file
 * is written once, before the loop. Each iteration opens a fresh project off the clock, so that no
 * earlier import is already in the model.
 */
#include "Bench.h"
#include "host/NRQCommon.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace bench {
namespace {

constexpr double kSpacing = 6000;

/// A model-exchange file of one floor of grid × grid columns, under ids of the BIM host.
QString writeModelExchangeFile(const QString& folder, Size size)
{
    QJsonArray elements;
    QJsonArray objects;
    for (int row = 0; row < size.grid; ++row) {
        for (int column = 0; column < size.grid; ++column) {
            // Ids run on from 1000 without gaps: in a grid of 20, row 2 and column 5 give 1000 +
            // 40 + 5 = 1045, centred at 30000, 12000. The element and its object share the id,
            // which is how the object refers to its element.
            const int id = 1000 + row * size.grid + column;
            elements.append(QJsonObject{
                {"id", id}, {"floor", 1}, {"type", 25}, {"name", "KZ1"}, {"width", 500}, {"height", 500}});
            objects.append(QJsonObject{
                {"id", id}, {"element", id}, {"center", QJsonArray{column * kSpacing, row * kSpacing}}});
        }
    }
    // A new floor on top of the project's one storey, which ends at 3000.
    const QJsonObject model{
        {"floors",
         QJsonArray{QJsonObject{{"id", 1}, {"name", "BIM"}, {"bottomElevation", 3000}, {"height", 3000}}}},
        {"elements", elements},
        {"objects", objects}};
    const QString path = folder + "/model.nrq2";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(model).toJson()) < 0)
        qFatal("Cannot write the model-exchange file");
    return path;
}

void importModelExchange(benchmark::State& state, Size size)
{
    const QTemporaryDir folder;
    const QString model = writeModelExchangeFile(folder.path(), size);
    for (auto _ : state) {
        IHXVService* service = nullptr;
        untimed(state, [&] { service = open({1, 2}); });
        QList<qint64> imported;
        // One id is expected for each grid position, 400 for a grid of 20, so an import that drops
        // columns counts as failed.
        if (!ImportNrqAllElementbySilent(service, model, &imported)
            || imported.size() != size.grid * size.grid)
            state.SkipWithError("The import failed");
    }
}

const Case kImportModelExchange("ImportModelExchange", kOneFloor, importModelExchange);

} // namespace
} // namespace bench
