/*
 * Draws the longitudinal bars of a group of columns in an upright diagram of their storey, merging
 * columns whose bars read the same into one entry with a count. refreshData copies the arrange
 * info, load builds levels and entries from that copy, and showState writes the text beside them.
 * Narrowing and cancelling change info.partialBars and then load again. Model notices lead to a
 * load only while the two listening flags allow it.
 */
#include "BarDiagram.h"
#include "Host/ui/Icons.h"
#include "Host/ui/ServiceWatcher.h"
#include "host/TDRBarArrangeDiagram.h"
#include "host/TDRBusinessOper.h"

#include <QBoxLayout>
#include <QToolButton>

using host::BarElevation;

namespace {

// Heights count in millimetres from the storey's floor at 0, with the foundation below it as
// negative. A label adds the elevation of the foundation's bottom and its thickness: -2000 + 500 +
// 0 is printed as -1.500 for the floor.
BarElevation storeyOf(const TDRColumnArrangeInfo& info)
{
    BarElevation elevation;
    const auto addLevel = [&](double height, const QString& name, bool isEmbedded = false) {
        const double metres = (info.foundationBottomElev + info.foundationThickness + height) / 1000;
        elevation.levels.push_back(
            {height, QStringLiteral("%1 %2%3").arg(name, QString::number(metres, 'f', 3),
                                                   isEmbedded ? " 嵌固" : "")});
    };
    const double top = info.netHeight + info.beamHeight;
    // For a column that stands on another, the same thickness field reaches down to the underside
    // of the lower storey's beam, hence the other label.
    if (info.foundationThickness > 0)
        addLevel(-info.foundationThickness, info.standsOnColumn ? "下层梁底" : "基础底");
    addLevel(0, "层底", info.isFloorEmbedded);
    if (info.beamHeight > 0)
        addLevel(info.netHeight, "梁底");
    addLevel(top, "层顶", info.isUpperFloorEmbedded);
    // The bands cover the foundation and the beam zone. A thickness or beam height of 0 gives a
    // band without extent, while its level is left out above.
    elevation.bands = {{-double(info.foundationThickness), 0}, {info.netHeight, top}};
    return elevation;
}

} // namespace

struct TDRColumnBarArrangeDiagramWidget::Private
{
    Private(IHXVService* service, QWidget* owner)
        : service(service)
        , watcher(service, [this](int code) { onServiceChanged(code); })
        , diagram(owner, host::BarDiagram::Upright, "请选择层高分类、业务分类或柱")
    {
    }

    // With followsUndo off, changes made while the command log replays are ignored, and the
    // diagram keeps its picture until another load.
    void onServiceChanged(int code)
    {
        if (code == host::ServiceWatcher::ModelChanged && listens
            && (followsUndo || !service->commandLog()->isReplaying()))
            load();
    }

    // The indices in info.partialBars count the lines of this list, without hoops, so narrow and
    // shownBarsOf must both start from it.
    std::vector<ITDRMainBar> longitudinalBarsOf(qint64 id) const
    {
        std::vector<ITDRMainBar> bars;
        if (ITDRProject* project = GetTDRProjectExtra(service))
            bars = project->barCommandModel()->bars(id);
        const auto isHoop = [](const ITDRMainBar& bar) { return bar.kind == ITDRMainBar::Hoop; };
        bars.erase(std::remove_if(bars.begin(), bars.end(), isHoop), bars.end());
        return bars;
    }

    std::vector<ITDRMainBar> shownBarsOf(qint64 id) const
    {
        const std::vector<ITDRMainBar> all = longitudinalBarsOf(id);
        std::vector<ITDRMainBar> part;
        for (const size_t line : info.partialBars) {
            // The same indices apply to each column of the group, and a column with fewer lines
            // skips those beyond its end.
            if (line < all.size())
                part.push_back(all[line]);
        }
        // An empty index list means that no narrowing is set, so it selects all the lines.
        return info.partialBars.empty() ? all : part;
    }

    void load()
    {
        struct Sort
        {
            BarElevation::Member member;
            int count = 0;
        };
        QMap<QString, Sort> sorts;
        for (const qint64 id : info.edoIds) {
            const IHXVElementDrawObj* column = service->model()->drawObjManager()->findById(id);
            if (!column)
                continue;
            BarElevation one;
            one.members = {{column->element()->name(), shownBarsOf(id)}};
            // The text of an elevation holding this column alone is the key: columns with equal
            // text share an entry.
            Sort& sort = sorts[one.text()];
            // A new entry starts with a count of 0, and the old count is read before the
            // assignment replaces it. Three equal columns titled A end as "A × 3".
            sort = {std::move(one.members.front()), sort.count + 1};
        }

        BarElevation elevation = storeyOf(info);
        for (const Sort& sort : qAsConst(sorts))
            elevation.members.push_back(
                {QStringLiteral("%1 × %2").arg(sort.member.title, QString::number(sort.count)),
                 sort.member.bars});
        // QMap yields the entries ordered by text, and the stable sort keeps that order among
        // equal titles, so a reload does not shuffle them.
        std::stable_sort(elevation.members.begin(), elevation.members.end(),
                         [](const auto& a, const auto& b) {
                             return TDRStrCompareOperation::strCompare(a.title, b.title) < 0;
                         });
        diagram.setElevation(std::move(elevation));
        showState();
    }

    // Keeps the lines of a single column that start below the floor, or the others. A course from
    // -500 to 3000 comes from below; one that starts at 0 does not. With several columns nothing
    // changes, as the indices are found from one column's lines.
    void narrow(bool toBarsFromBelow)
    {
        if (info.edoIds.size() != 1)
            return;
        const std::vector<ITDRMainBar> bars = longitudinalBarsOf(*info.edoIds.begin());
        info.partialBars.clear();
        for (size_t line = 0; line < bars.size(); ++line) {
            if ((bars[line].course.from < 0) == toBarsFromBelow)
                info.partialBars.push_back(int(line));
        }
        load();
    }

    void showState()
    {
        QStringList parts{info.floorName, QStringLiteral("%1个柱").arg(info.edoIds.size())};
        if (!info.partialBars.empty())
            parts << "局部纵筋";
        if (!editable)
            parts << "含锁定的柱，不可修改";
        diagram.setState(info.edoIds.empty() ? QString() : parts.join("　"));
    }

    IHXVService* service;
    host::ServiceWatcher watcher;
    host::BarDiagram diagram;
    QToolButton* calculate = new QToolButton; ///< owned by the widget

    TDRColumnArrangeInfo info;
    bool editable = true;
    bool listens = true;
    // No method here sets this again once it is cleared, unlike listens.
    bool followsUndo = true;
};

void TDRColumnArrangeInfo::buildFloorInfo(const IHXVElementDrawObj* column)
{
    floorName = column->floor() ? column->floor()->name() : QString();
    standsOnColumn = !TDRColumnCommon::findDownColumn(column).isEmpty();
}

TDRColumnBarArrangeDiagramWidget::TDRColumnBarArrangeDiagramWidget(IHXVService* service, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(service, this))
{
    d->calculate->setObjectName("CalculateButton");
    d->calculate->setText("计算");
    d->calculate->setToolTip("计算所有层高分类的柱纵筋");
    d->calculate->setIcon(host::icon(u"calculator"));
    d->calculate->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(d->calculate, &QToolButton::clicked, this, &TDRColumnBarArrangeDiagramWidget::onCalc);
    d->diagram.bar()->insertWidget(0, d->calculate);
}

TDRColumnBarArrangeDiagramWidget::~TDRColumnBarArrangeDiagramWidget() = default;

void TDRColumnBarArrangeDiagramWidget::buildRibbonBar()
{
    d->diagram.showBar();
}

void TDRColumnBarArrangeDiagramWidget::setCalcActionEnabled(bool enabled)
{
    d->calculate->setEnabled(enabled);
}

void TDRColumnBarArrangeDiagramWidget::setEditEnable(bool enabled)
{
    d->editable = enabled;
    // The edit state shows only in the text, so the bars need no reload.
    d->showState();
}

void TDRColumnBarArrangeDiagramWidget::refreshData(const TDRColumnArrangeInfo& info, bool keepsView)
{
    d->info = info;
    d->load();
    if (!keepsView)
        d->diagram.scrollToStart();
}

const TDRColumnArrangeInfo& TDRColumnBarArrangeDiagramWidget::arrangeInfo() const
{
    // Refers to the live data: the next refreshData, narrowing or cancelling changes what the
    // caller sees through it.
    return d->info;
}

void TDRColumnBarArrangeDiagramWidget::loadEdoViewOperData()
{
    d->load();
}

void TDRColumnBarArrangeDiagramWidget::enableBar3dListener()
{
    d->listens = true;
}

void TDRColumnBarArrangeDiagramWidget::disableBar3dListener()
{
    d->listens = false;
}

void TDRColumnBarArrangeDiagramWidget::disableNeedRefreshAfterUndoRedo()
{
    d->followsUndo = false;
}

void TDRColumnBarArrangeDiagramWidget::selectStraightBarUp()
{
    d->narrow(false);
}

void TDRColumnBarArrangeDiagramWidget::selectStraightBarDown()
{
    d->narrow(true);
}

void TDRColumnBarArrangeDiagramWidget::CancelAllCommands()
{
    d->info.partialBars.clear();
    d->load();
}
