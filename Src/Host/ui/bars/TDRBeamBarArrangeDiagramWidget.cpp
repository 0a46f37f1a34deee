#include "BarElevation.h"
#include "Host/ui/ServiceWatcher.h"
#include "host/TDRBeamBarArrangeDiagram.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

using host::BarElevation;

namespace {

/// Shows an elevation on its side, so that the beam runs from left to right.
class BeamCanvas : public QWidget
{
public:
    BeamCanvas()
    {
        setObjectName("Elevation");
        setMinimumWidth(480);
    }

    void setElevation(BarElevation elevation)
    {
        m_elevation = std::move(elevation);
        setMinimumHeight(std::min(m_elevation.width(), QWIDGETSIZE_MAX));
        setAccessibleDescription(m_elevation.text());
        update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        // For the label of a short bar at the end of the beam.
        constexpr int kRightMargin = 40;

        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (m_elevation.members.empty() || m_elevation.members.front().bars.empty()) {
            painter.drawText(rect(), Qt::AlignCenter, m_elevation.members.empty() ? "请选择梁" : "尚未计算");
            return;
        }
        painter.translate(width() - kRightMargin, 0);
        painter.rotate(90);
        m_elevation.paint(painter, {height(), width() - kRightMargin});
    }

    BarElevation m_elevation;
};

} // namespace

struct TDRBeamBarArrangeDiagramWidget::Private
{
    explicit Private(IHXVService* service)
        : service(service)
        , watcher(service, [this](int code) {
            if (code == host::ServiceWatcher::ModelChanged)
                load();
        })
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
            while (hideHoops->isChecked() && !bars.empty() && bars.back().kind == ITDRMainBar::Hoop)
                bars.pop_back();
            elevation.levels = host::supportsOf(beam);
            elevation.members = {{{}, std::move(bars)}};
            parts << beam->element()->name() << beam->properties()->stringValue(u"CodeNumber");
            if (!editable)
                parts << "已锁定，不可修改";
            parts.removeAll(QString());
        }
        canvas->setElevation(std::move(elevation));
        state->setText(parts.join("　"));
    }

    IHXVService* service;
    host::ServiceWatcher watcher;
    // Owned by the widget.
    QWidget* ribbon = new QWidget;
    QCheckBox* hideHoops = new QCheckBox("隐藏箍筋");
    QLabel* state = new QLabel;
    QScrollArea* area = new QScrollArea;
    BeamCanvas* canvas = new BeamCanvas;

    qint64 beamId = -1;
    bool editable = true;
};

IHXVElementDrawObj* TDRBarArrangeDiagramFactory::findCanShowArrangeDiagramEdo(IHXVElementDrawObj* edo,
                                                                              qint64 floorId,
                                                                              const QSet<int>& elementTypes)
{
    return edo->floorId() == floorId && elementTypes.contains(edo->elementType()) ? edo->firstOwner()
                                                                                  : nullptr;
}

TDRBeamBarArrangeDiagramWidget::TDRBeamBarArrangeDiagramWidget(IHXVService* service, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(service))
{
    connect(d->hideHoops, &QCheckBox::toggled, this, [this] { d->load(); });
    d->state->setObjectName("DiagramState");
    d->state->setTextFormat(Qt::PlainText);
    d->area->setWidget(d->canvas);
    d->area->setWidgetResizable(true);

    auto* bar = new QHBoxLayout(d->ribbon);
    bar->setContentsMargins({});
    bar->addWidget(d->state, 1);
    bar->addWidget(d->hideHoops);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(d->ribbon);
    layout->addWidget(d->area);
    d->ribbon->hide();
}

TDRBeamBarArrangeDiagramWidget::~TDRBeamBarArrangeDiagramWidget() = default;

void TDRBeamBarArrangeDiagramWidget::buildRibbonBar()
{
    d->ribbon->show();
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
        d->area->verticalScrollBar()->setValue(0);
}

void TDRBeamBarArrangeDiagramWidget::CancelAllCommands()
{
    d->hideHoops->setChecked(false);
}
