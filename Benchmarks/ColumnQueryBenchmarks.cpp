#include "Bench.h"

#include "column/panel/Tiles.h"
#include "host/HXVControls.h"
#include "host/TDRColumnModel.h"

#include <QListView>

namespace bench {
namespace {

/// The work is on the lower floor, whose bars are connected to those of the upper.
constexpr Sizes kTwoFloors{{2, kOneFloor.small.grid}, {2, kOneFloor.large.grid}};

QWidget* openConnectQuery()
{
    QWidget* window = run("TDR_ColumnConnectedTypeQueryAc");
    pickAll();
    settle();
    return window;
}

void loadConnectQuery(benchmark::State& state, Size size)
{
    open(size);
    for (auto _ : state) {
        openConnectQuery();
        untimed(state, [] { HXVModellessMgr::getInstance()->onBeforeClose(); });
    }
}

/// Caps the last of the inner columns, so that the copy changes every bar of all the others.
void applyToSameNameColumns(benchmark::State& state, Size size)
{
    IHXVService* service = open(size);
    QWidget* window = openConnectQuery();
    auto* tiles = window->findChild<QListView*>("m_pColumnsView");
    const QModelIndex source = tiles->model()->index(tiles->model()->rowCount() - 1, 0);
    tiles->setCurrentIndex(source);
    for (const ITDRColumnStraightBar* bar :
         TDRColumnStraightBarManager::instance()->findByOwnerId(source.data(EdoIdRole).toLongLong())) {
        bar->above().setDowelBar(true);
        bar->disconnectUp();
        bar->setTopBend(true);
    }

    for (auto _ : state) {
        QMetaObject::invokeMethod(window, "onApplyToOtherColumn");
        settle();
        untimed(state, [service] {
            service->commandLog()->undo();
            settle();
        });
    }
}

const Case kLoadConnectQuery("LoadConnectQuery", kTwoFloors, loadConnectQuery);
const Case kApplyToSameNameColumns("ApplyToSameNameColumns", kTwoFloors, applyToSameNameColumns);

} // namespace
} // namespace bench
