/*
 * Draws the bars of one beam as a lying diagram, with a check box that leaves out hoops.
 * refreshData keeps only the beam's id, and load looks the object up afresh each time, so that a
 * model change, the check box and a new edit state all rebuild the picture along the same path.
 * Without a beam or a project, the diagram gets an empty elevation and an empty state text.
 */
#include "BarDiagram.h"
#include "Host/rebar/members/MemberBars.h"
#include "Host/ui/ServiceWatcher.h"
#include "host/TDRBeamBarArrangeDiagram.h"

#include <QBoxLayout>
#include <QCheckBox>

using host::BarElevation;

namespace {

} // namespace

struct TDRBeamBarArrangeDiagramWidget::Private
{
    Private(IHXVService* service, QWidget* owner)
        : service(service)
        , watcher(service,
                  [this](int code) {
                      if (code == host::ServiceWatcher::ModelChanged)
                          load();
                  })
        , diagram(owner, host::BarDiagram::Lying, "请选择梁")
    {
    }

    void load()
    {
        IHXVElementDrawObj* beam = service->model()->drawObjManager()->findById(beamId);
        ITDRProject* project = GetTDRProjectExtra(service);
        BarElevation elevation;
        QStringList parts;
        if (beam && project) {
            beam = beam->firstOwner();
            std::vector<ITDRMainBar> bars = project->barCommandModel()->bars(beam->id());
            // Takes hoops off the end only, so it relies on bars() listing them after the other
            // kinds: two longitudinal lines followed by three hoops leave the two.
            while (hideHoops->isChecked() && !bars.empty() && bars.back().kind == ITDRMainBar::Hoop)
                bars.pop_back();
            elevation.levels = host::supportsOf(beam);
            elevation.members = {{{}, std::move(bars)}};
            parts << beam->element()->name() << beam->properties()->stringValue(u"CodeNumber");
            if (!editable)
                parts << "已锁定，不可修改";
            // An empty name or number would otherwise put a stray separator into the joined state
            // text.
            parts.removeAll(QString());
        }
        diagram.setElevation(std::move(elevation));
        diagram.setState(parts.join("　"));
    }

    IHXVService* service;
    host::ServiceWatcher watcher;
    host::BarDiagram diagram;
    QCheckBox* hideHoops = new QCheckBox("隐藏箍筋"); ///< owned by the widget

    // -1 stands for no beam; refreshData sets it when it is given null.
    qint64 beamId = -1;
    bool editable = true;
};

// Floor and type are tested on edo itself, while the result is its first owner. Null means that
// edo does not qualify.
IHXVElementDrawObj* TDRBarArrangeDiagramFactory::findCanShowArrangeDiagramEdo(IHXVElementDrawObj* edo,
                                                                              qint64 floorId,
                                                                              const QSet<int>& elementTypes)
{
    return edo->floorId() == floorId && elementTypes.contains(edo->elementType()) ? edo->firstOwner()
                                                                                  : nullptr;
}

TDRBeamBarArrangeDiagramWidget::TDRBeamBarArrangeDiagramWidget(IHXVService* service, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(service, this))
{
    connect(d->hideHoops, &QCheckBox::toggled, this, [this] { d->load(); });
    d->diagram.bar()->addWidget(d->hideHoops);
}

TDRBeamBarArrangeDiagramWidget::~TDRBeamBarArrangeDiagramWidget() = default;

void TDRBeamBarArrangeDiagramWidget::buildRibbonBar()
{
    d->diagram.showBar();
}

void TDRBeamBarArrangeDiagramWidget::setEditEnable(bool enabled)
{
    d->editable = enabled;
    d->load();
}

void TDRBeamBarArrangeDiagramWidget::refreshData(const IHXVElementDrawObj* beam, bool keepsView)
{
    d->beamId = beam ? beam->id() : -1;
    d->load();
    if (!keepsView)
        d->diagram.scrollToStart();
}

void TDRBeamBarArrangeDiagramWidget::CancelAllCommands()
{
    // Qt emits toggled only when the state changes, so this reloads the diagram only if hoops were
    // hidden.
    d->hideHoops->setChecked(false);
}
