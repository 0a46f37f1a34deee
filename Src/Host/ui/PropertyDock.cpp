#include "PropertyDock.h"

#include <QTreeWidget>

namespace host {
namespace {

constexpr char kExtraDataKey[] = "PropEditorViewer";

struct Row
{
    QStringView property;
    QStringView label;
};

// A row shows when every selected object has its property.
constexpr Row kRows[] = {
    {u"Description", u"名称"},
    {u"CodeNumber", u"编号"},
    {u"SectionWidth", u"截面宽度"},
    {u"SectionHeight", u"截面高度"},
    {u"Thickness", u"厚度"},
    {u"CornerBar", u"角筋"},
    {u"BSideBar", u"B边一侧中部筋"},
    {u"HSideBar", u"H边一侧中部筋"},
    {u"SpanCount", u"跨数量"},
    {u"TopThroughBar", u"上部通长筋"},
    {u"BottomThroughBar", u"下部通长筋"},
    {u"HoopBar", u"箍筋"},
    {u"HorizontalBar", u"水平分布筋"},
    {u"VerticalBar", u"垂直分布筋"},
    {u"BarInfo", u"钢筋信息"},
    {u"LeftLabel", u"左标注"},
    {u"RightLabel", u"右标注"},
    {u"SlabTemperatureBarNumber", u"温度筋编号"},
    {u"SlabDistributedBarNumber", u"分布筋编号"},
    {u"ReinforcementBarOwnerSlab", u"所属板编号"},
};

} // namespace

PropertyDock::PropertyDock(IHXVService* service)
    : QDockWidget("属性")
    , m_service(service)
    , m_grid(new QTreeWidget)
    , m_watcher(service, [this](int) { m_refreshSoon.start(); })
{
    setObjectName("DockProperties");
    setFeatures(DockWidgetMovable);
    m_grid->setHeaderLabels({"属性名称", "属性值"});
    m_grid->setRootIsDecorated(false);
    m_grid->setAlternatingRowColors(true);
    m_grid->setStyleSheet("QTreeView::item { height: 24px; }");
    m_grid->setColumnWidth(0, 110);
    setWidget(m_grid);
    service->registerExtraData(kExtraDataKey, static_cast<QWidget*>(m_grid));

    m_refreshSoon.setSingleShot(true);
    connect(&m_refreshSoon, &QTimer::timeout, this, &PropertyDock::refresh);
    refresh();
}

PropertyDock::~PropertyDock()
{
    m_service->unregisterExtraData(kExtraDataKey);
}

void PropertyDock::refresh()
{
    m_grid->clear();
    if (const auto objects = m_service->state()->selection()->objects(); !objects.empty())
        showObjects(objects);
    else if (const IHXVFloor* floor = m_service->state()->currentFloor())
        showFloor(*floor);
}

void PropertyDock::showFloor(const IHXVFloor& floor)
{
    addRow("楼层", floor.name());
    addRow("底标高", QString::number(floor.bottomElevation()));
    addRow("层高", QString::number(floor.height()));
}

void PropertyDock::showObjects(const std::vector<IHXVElementDrawObj*>& objects)
{
    const auto all = [&](const auto& holds) {
        return std::all_of(objects.begin(), objects.end(),
                           [&](IHXVElementDrawObj* object) { return holds(*object->properties()); });
    };
    addRow("选中图元", QString::number(objects.size()));
    for (const Row& row : kRows) {
        if (!all([&](const IHXVProperties& properties) { return properties.has(row.property); }))
            continue;
        const QString value = objects.front()->properties()->stringValue(row.property);
        const bool agreed = all(
            [&](const IHXVProperties& properties) { return properties.stringValue(row.property) == value; });
        addRow(row.label.toString(), agreed ? value : "?");
    }
}

void PropertyDock::addRow(const QString& label, const QString& value)
{
    new QTreeWidgetItem(m_grid, {label, value});
}

} // namespace host
