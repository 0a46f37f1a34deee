/*
 * Builds the tiles and groups in which drawn objects are classified, and keeps the groups in
 * order. A classification owns its groups, a group owns its tiles unless it is a copy, and
 * searches by object id go down from one to the other. Names and order are exchanged with the
 * caller's list m_tempNames: one sync function writes it, the other arranges the groups by it. The
 * name history of each group links the two, so that a group can be found after a rename is undone.
 */
#include "host/TDRClassifyData.h"

#include "host/ZNModel.h"

namespace {

// Views ask for a row's text when they search it, or read it aloud.
void registerNameConverters()
{
    QMetaType::registerConverter<TDRClassifyItemData*, QString>(
        [](const TDRClassifyItemData* item) { return item ? item->edoName() : QString(); });
    QMetaType::registerConverter<TDRClassifyGroupData*, QString>(
        [](const TDRClassifyGroupData* group) { return group ? group->topLeft() : QString(); });
}

} // namespace

// Runs while the module's static objects are initialised, so nothing has to call it.
Q_CONSTRUCTOR_FUNCTION(registerNameConverters)

void initClassifyItemData(TDRClassifyItemData* item, qint64 edoId, const QString& name,
                          const QString& picture, const QString& bottomLeft, const QString& bottomRight,
                          const QString& picTopLeft, const QString& picTopRight, const QString& picBottomLeft,
                          const QString& picBottomRight)
{
    item->setEdoId(edoId);
    item->setEdoName(name);
    item->setPicFilePath(picture);
    item->setBottomLeft(bottomLeft);
    item->setBottomRight(bottomRight);
    item->setPicTopLeft(picTopLeft);
    item->setPicTopRight(picTopRight);
    item->setPicBottomLeft(picBottomLeft);
    item->setPicBottomRight(picBottomRight);
}

// The new tile belongs to the caller.
TDRClassifyItemData* innerCreateClassifyItemData(IHXVElementDrawObj* edo, const QString& picture)
{
    auto* item = new TDRClassifyItemData;
    initClassifyItemData(item, edo->id(), edo->element()->name(), picture);
    return item;
}

TDRClassifyGroupData::TDRClassifyGroupData(IHXVService* service)
    : m_service(service)
{
}

// The copy shares the tile pointers and does not own them, so it must not be used once the
// original has deleted its tiles.
TDRClassifyGroupData::TDRClassifyGroupData(const TDRClassifyGroupData& other)
    : m_service(other.m_service)
    , m_card(other.m_card)
    , m_items(other.m_items)
    , m_ownsItems(false)
{
}

TDRClassifyGroupData::~TDRClassifyGroupData()
{
    clearItems();
}

void TDRClassifyGroupData::clearItems()
{
    if (m_ownsItems)
        qDeleteAll(m_items);
    // The list is emptied even when the tiles are not owned; a copy just lets go of them.
    m_items.clear();
}

bool TDRClassifyGroupData::contains(qint64 edoId) const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [=](const TDRClassifyItemData* item) { return item->edoId() == edoId; });
}

QSet<qint64> TDRClassifyGroupData::edoIds() const
{
    QSet<qint64> ids;
    for (const TDRClassifyItemData* item : m_items)
        ids.insert(item->edoId());
    return ids;
}

std::vector<std::unique_ptr<TDRClassifyItemData>>
TDRClassifyGroupData::removeColumnDataByColumnID(const QSet<qint64>& edoIds)
{
    // A copy must not get here: the tiles leave in unique pointers, and the original would still
    // own them as well.
    Q_ASSERT(m_ownsItems);
    // Tiles that stay move to the front, and both parts keep their order. With tiles 1, 2, 3, 4
    // and ids 2 and 3, the group keeps 1, 4 and hands back 2, 3.
    const auto leaving =
        std::stable_partition(m_items.begin(), m_items.end(), [&](const TDRClassifyItemData* item) {
            return !edoIds.contains(item->edoId());
        });
    std::vector<std::unique_ptr<TDRClassifyItemData>> removed(leaving, m_items.end());
    // The unique pointers already own the leaving tiles, so this drops only the raw pointers.
    m_items.erase(leaving, m_items.end());
    return removed;
}

void TDRClassifyGroupData::sortOn(const TileOrder& before)
{
    // The order is passed by reference to spare the sort from copying it. Tiles that rank equal
    // keep their places.
    std::stable_sort(m_items.begin(), m_items.end(), std::cref(before));
}

TDRClassifyGroupData* innerCreateClassifyData(const QString& topLeft, const QString& topRight,
                                              const QString& bottomLeft, const QString& bottomRight,
                                              int bottomRightOffset, IHXVService* service)
{
    auto* group = new TDRClassifyGroupData(service);
    group->setTopLeft(topLeft);
    group->setTopRight(topRight);
    group->setBottomLeft(bottomLeft);
    group->setBottomRight(bottomRight);
    group->setBottomRightOffset(bottomRightOffset);
    return group;
}

/// An entry of the caller's list is a group's name, and after each of these one that it had before.
static constexpr QChar kFormerName = u'\n';

TDRClassifyGroupData* TDRCalcClassification::item(int index) const
{
    // An index out of range gives null, which name() and removeItem() rely on.
    return index >= 0 && index < size() ? m_groups[index].get() : nullptr;
}

QString TDRCalcClassification::name(int index) const
{
    const TDRClassifyGroupData* group = item(index);
    return group ? group->topLeft() : QString();
}

bool TDRCalcClassification::contains(qint64 edoId) const
{
    return std::any_of(m_groups.begin(), m_groups.end(),
                       [=](const auto& group) { return group->contains(edoId); });
}

QSet<qint64> TDRCalcClassification::edoIds() const
{
    QSet<qint64> ids;
    for (const auto& group : m_groups)
        ids.unite(group->edoIds());
    return ids;
}

// An empty name stands for the group of unclassified objects. Without `create`, a name that no
// group has gives null; with it, a new group is added at the end.
TDRClassifyGroupData* TDRCalcClassification::calcCalssificationByName(const QString& name, bool create)
{
    const QString wanted = name.isEmpty() ? QStringLiteral("未分类") : name;
    for (const auto& group : m_groups) {
        if (group->topLeft() == wanted)
            return group.get();
    }
    if (!create)
        return nullptr;
    auto* group = m_groups.emplace_back(innerCreateClassifyData(wanted, {}, {}, {}, 0, m_service)).get();
    m_nameHistory.insert(group, {wanted});
    return group;
}

void TDRCalcClassification::removeItem(int index)
{
    if (item(index))
        m_groups.erase(m_groups.begin() + index);
}

void TDRCalcClassification::syncClassificationIndexToTemp()
{
    if (!m_tempNames)
        return;
    m_tempNames->clear();
    for (const auto& group : m_groups) {
        // The current name goes first and later duplicates are dropped. A group made as A and now
        // called B is written as B, A; renamed back, it becomes A, B.
        QStringList& names = m_nameHistory[group.get()];
        names.prepend(group->topLeft());
        names.removeDuplicates();
        m_tempNames->append(names.join(kFormerName));
    }
}

void TDRCalcClassification::syncClassificationIndexFromTemp()
{
    if (!m_tempNames)
        return;

    // The current names of all entries are reserved beforehand, so that no entry can claim by a
    // former name a group that another entry lists under its present one.
    QSet<QString> taken;
    for (const QString& entry : qAsConst(*m_tempNames))
        taken.insert(entry.section(kFormerName, 0, 0));

    QHash<const TDRClassifyGroupData*, int> places;
    for (const QString& entry : qAsConst(*m_tempNames)) {
        // After a rename is undone, the group is back under a former name and takes its place again.
        const QStringList names = entry.split(kFormerName);
        // Say the entry is B, A and undoing has renamed the group to A. No group is called B, A is
        // not taken, and so the group A gets this entry's place.
        const auto found = std::find_if(names.begin(), names.end(), [&](const QString& name) {
            return (name == names.first() || !taken.contains(name)) && calcCalssificationByName(name, false);
        });
        const auto* group = calcCalssificationByName(found == names.end() ? names.first() : *found, true);
        // A group found by a former name is now taken too, and a later entry cannot claim it by a
        // former name of its own.
        taken.insert(group->topLeft());
        m_nameHistory.insert(group, names);
        places.insert(group, places.size());
    }
    std::stable_sort(m_groups.begin(), m_groups.end(), [&](const auto& a, const auto& b) {
        // Groups that the list does not mention get size() as their place, so they follow the
        // listed ones in their previous order.
        return places.value(a.get(), size()) < places.value(b.get(), size());
    });
}
