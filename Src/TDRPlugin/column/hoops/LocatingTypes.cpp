#include "LocatingTypes.h"

#include "column/panel/TDRColumnDataSort.h"
#include "column/panel/TDRGroupClassifyItemData.h"
#include "column/panel/Tiles.h"
#include "host/TDRColumnModel.h"

namespace {

constexpr QStringView kTypeNames[LocatingType::None] = {
    u"变截面柱",           u"不变截面完全连通柱", u"不变截面非完全连通柱",
    u"完全生根柱下层无柱", u"完全生根柱变截面",   u"完全生根柱不变截面",
};

constexpr int kRightTextOffset = 50;

TDRClassifyGroupData* newCard(const QString& topLeft, const QString& topRight, IHXVService* service)
{
    return innerCreateClassifyData(topLeft, topRight, "0", {}, kRightTextOffset, service);
}

void setColumns(TDRClassifyGroupData* group, const QList<IHXVElementDrawObj*>& columns, int groupIndex)
{
    group->setBottomLeft(QString::number(columns.size()));
    group->clearItems();
    for (IHXVElementDrawObj* column : columns)
        group->items().push_back(innerCreateGroupClassifyItemData(column, groupIndex));
}

} // namespace

TDRClassifyGroupData* CardGroups::add(TDRClassifyGroupData* group)
{
    m_owned.emplace_back(group);
    return m_list.emplace_back(group);
}

CardGroups createColumnTypes(IHXVService* service)
{
    CardGroups types;
    for (const QStringView name : kTypeNames)
        types.add(newCard(name.toString(), {}, service));
    types.list()[LocatingType::PartlyConnected]->setSeperator(true);
    return types;
}

int columnTypeOf(IHXVElementDrawObj* column)
{
    using namespace LocatingType;
    const auto bars = TDRColumnStraightBarManager::instance()->findByOwnerId(column->id());
    const bool allRooted =
        std::all_of(bars.begin(), bars.end(), std::mem_fn(&ITDRColumnStraightBar::hasDowelBar));

    const QList<IHXVElementDrawObj*> below = TDRColumnCommon::findDownColumn(column);
    if (below.isEmpty())
        return allRooted ? RootedOnNoColumn : None;
    if (!TDRColumnCommon::checkIsSameColumn(below, column))
        return allRooted ? RootedChangedSection : ChangedSection;
    if (allRooted)
        return RootedSameSection;
    const auto isConnected = [](const ITDRColumnStraightBar* bar) { return bool(bar->below()); };
    return std::all_of(bars.begin(), bars.end(), isConnected) ? FullyConnected : PartlyConnected;
}

ColumnsByType classifyColumns(const QList<IHXVElementDrawObj*>& columns)
{
    ColumnsByType map;
    for (int type = 0; type < LocatingType::None; ++type)
        map.insert(type, {});
    for (IHXVElementDrawObj* column : columns) {
        if (const int type = columnTypeOf(column); type != LocatingType::None)
            map[type].append(column);
    }
    return map;
}

void fillColumnTypes(const std::vector<TDRClassifyGroupData*>& types, const ColumnsByType& map)
{
    for (auto type = map.begin(); type != map.end(); ++type)
        setColumns(types.at(type.key()), type.value(), type.key());
}

CardGroups buildThicknessGroups(const TDRClassifyGroupData* type, IHXVService* service)
{
    using Foundation = TDRColumnAutoCalcFoundationThickness;
    QMap<QString, QList<IHXVElementDrawObj*>> columnsByKey;
    for (IHXVElementDrawObj* column : liveEdosOf(service, type)) {
        const QString key = QString::number(Foundation::GetFoundationThickness(column)) + ','
                            + QString::number(Foundation::calcBottomElev(column) / 1000.0);
        columnsByKey[key].append(column);
    }

    const TDRColumnDataSort sorter(service);
    CardGroups groups;
    int index = 0;
    for (auto entry = columnsByKey.cbegin(); entry != columnsByKey.cend(); ++entry) {
        const QStringList texts = entry.key().split(',');
        TDRClassifyGroupData* group = groups.add(newCard(texts[0], texts[1], service));
        group->setTopLeftColor(Qt::cyan);
        group->setTopRightColor(Qt::green);
        setColumns(group, entry.value(), index++);
        group->sortOn([&](auto* a, auto* b) { return sorter.compareByName(a, b); });
    }
    std::stable_sort(groups.list().begin(), groups.list().end(), compareThicknessGroups);
    return groups;
}

bool compareThicknessGroups(const TDRClassifyGroupData* a, const TDRClassifyGroupData* b)
{
    const int thicknessA = a->topLeft().toInt();
    const int thicknessB = b->topLeft().toInt();
    if (thicknessA != thicknessB)
        return thicknessA < thicknessB;
    return a->topRight().toDouble() - b->topRight().toDouble() > vtx::g_DistEpsilon;
}
