/*
 * Lists the bars of the selected objects in a dock, one row for each bar. Selection and model
 * notices only start a single-shot timer; when it fires, updateBars reads the selection and hands
 * it to setBars, which refills the list and rewrites the object ids held by the project's command
 * model. A hidden dock passes null instead, which leaves both the list and those ids empty.
 */
#include "BarElevation.h"
#include "Host/ui/ServiceWatcher.h"
#include "host/HXVWidgets.h"
#include "host/RBQBarViewer.h"
#include "host/WNZCommon.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int kDockHeight = 200;
constexpr int kColumnWidth = 130;

} // namespace

struct TDRBarsFrame::Private
{
    explicit Private(IHXVService* service)
        : service(service)
        , watcher(service, [this](int code) {
            // The interval stays at QTimer's default of 0, so the refill waits for the event loop,
            // and several notices sent in a row cost one refill.
            if (code == HXVNotice::SelectionChanged || code == host::ServiceWatcher::ModelChanged)
                updateSoon.start();
        })
    {
    }

    IHXVService* service;
    QTreeWidget* list = new QTreeWidget; ///< owned by the dock
    QTimer updateSoon;
    // Stays below updateSoon: members are destroyed in reverse order, so the watcher goes before
    // the timer that its callback starts.
    host::ServiceWatcher watcher;
};

TDRBarsFrame::TDRBarsFrame(IHXVService* service)
    : QDockWidget("钢筋明细")
    , d(std::make_unique<Private>(service))
{
    setObjectName(kName);
    setFeatures(DockWidgetClosable | DockWidgetMovable);
    d->list->setHeaderLabels({"构件", "钢筋名称", "规格", "根数", "长度(mm)", "计算式"});
    d->list->header()->setDefaultSectionSize(kColumnWidth);
    d->list->setRootIsDecorated(false);
    d->list->setUniformRowHeights(true);
    d->list->setAlternatingRowColors(true);
    setWidget(d->list);

    d->updateSoon.setSingleShot(true);
    connect(&d->updateSoon, &QTimer::timeout, this, &TDRBarsFrame::updateBars);
}

TDRBarsFrame::~TDRBarsFrame() = default;

TDRBarsFrame* TDRBarsFrame::tdrEditBarsFrame(IHXVService* service)
{
    auto* frame = qobject_cast<TDRBarsFrame*>(g_pUIService->frameManager()->findDockFrame(kName));
    if (!frame) {
        frame = new TDRBarsFrame(service);
        frame->hide();
        g_pMainWindow->addDockWidget(Qt::BottomDockWidgetArea, frame);
    }
    // Runs once control is back in the event loop. With frame as context, Qt drops the call if the
    // dock is destroyed first.
    QTimer::singleShot(0, frame, [frame] {
        // The accessible description acts as the switch: empty hides the dock, other text shows
        // it. This has to precede updateBars, which tests isHidden.
        frame->setVisible(!frame->accessibleDescription().isEmpty());
        g_pMainWindow->resizeDocks({frame}, {kDockHeight}, Qt::Vertical);
        frame->updateBars();
    });
    return frame;
}

void TDRBarsFrame::setBars(const std::vector<IHXVElementDrawObj*>* objects)
{
    d->list->clear();
    ITDRProject* project = GetTDRProjectExtra(d->service);
    if (!project)
        return;
    // A reference into the command model: clearing and filling it changes the shared set, not a
    // copy.
    QSet<qint64>& shown = project->barCommandModel()->selection()->objectIds;
    shown.clear();
    if (!objects)
        return;

    QList<QTreeWidgetItem*> rows;
    for (IHXVElementDrawObj* selected : *objects) {
        // The bars of a chain are stored with its first object.
        IHXVElementDrawObj* object = selected->firstOwner();
        // Two selected objects with the same first owner give one set of rows.
        if (shown.contains(object->id()))
            continue;
        shown << object->id();
        const std::vector<ITDRMainBar> bars = project->barCommandModel()->bars(object->id());
        for (const ITDRMainBar& bar : bars)
            rows << new QTreeWidgetItem({host::memberTitle(object), bar.name, host::barSpecification(bar),
                                         QString::number(bar.count), QString::number(bar.length, 'f', 0),
                                         bar.formula});
        if (bars.empty())
            rows << new QTreeWidgetItem({host::memberTitle(object), "尚未计算"});
    }
    d->list->addTopLevelItems(rows);
}

void TDRBarsFrame::updateBars()
{
    // A direct call does the work of a pending refill, so that one is cancelled.
    d->updateSoon.stop();
    const std::vector<IHXVElementDrawObj*> selected = d->service->state()->selection()->objects();
    setBars(isHidden() ? nullptr : &selected);
}
