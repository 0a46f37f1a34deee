/*
 * Describes a group of slabs by the calculated bars related to them, and writes numbers into the
 * properties of those slabs and bars. The constructor turns the bars into sorted lists of texts,
 * so that groups and slabs can be compared by these lists alone. setSlabBottomBarNumber() has to
 * run before the temperature and distribution numbers are set, because subNumbers() builds them
 * from the number it keeps.
 */
#include "host/SlabBars.h"

#include <cmath>
#include <numeric>

namespace {

QString textOf(const ITDRMainBar& bar)
{
    return QStringList{QString::number(bar.count), QString::number(bar.level), QString::number(bar.diameter),
                       QString::number(bar.length, 'f', 0), bar.spacing}
        .join(' ');
}

} // namespace

PlaceBarRangeSlab::PlaceBarRangeSlab(IHXVService* service, const QList<IHXVElementDrawObj*>& slabs)
{
    const ITDRBarCommandModel* calculated = GetTDRProjectExtra(service)->barCommandModel();
    const RBQReinfInfoOperator relations(service);
    QHash<IHXVElementDrawObj*, Result> bottomBars; // one that crosses several slabs counts once

    for (IHXVElementDrawObj* object : slabs) {
        Slab slab{object, object->shape()->box()};
        std::vector<IHXVElementDrawObj*> related;
        relations.getRelatedReinfEdos(object, related);
        for (IHXVElementDrawObj* bars : related) {
            Result mainBars;
            // Bars of any kind but longitudinal count as distribution bars of the slab, whatever
            // the position of their object, even one that is skipped below.
            for (const ITDRMainBar& bar : calculated->bars(bars->id()))
                (bar.kind == ITDRMainBar::Longitudinal ? mainBars : slab.distributionBars) << textOf(bar);

            const int position = bars->properties()->intValue(u"Position");
            if (position == SlabBarPosition::Bottom)
                bottomBars.insert(bars, mainBars);
            else if (position == SlabBarPosition::Temperature)
                slab.temperatureBars << mainBars;
            else
                continue;
            // Reached only for bottom and temperature bars, so objects at other positions get no
            // owner from writeOwnerToBars().
            slab.ownedBars << bars;
        }
        // Lists are compared element by element, so without sorting the same bars met in another
        // order would look different.
        slab.temperatureBars.sort();
        slab.distributionBars.sort();
        m_slabs << slab;
    }
    for (const Result& bars : qAsConst(bottomBars))
        m_bottomBars << bars;
    m_bottomBars.sort();
}

// Takes over the slabs only. The bottom bars stay as they were, so isSameEntities() gives the same
// answer after merging, while subNumbers() now counts across all the slabs.
void PlaceBarRangeSlab::merge(const PlaceBarRangeSlab* other)
{
    m_slabs << other->m_slabs;
}

vtx::CBox3d PlaceBarRangeSlab::box() const
{
    // Starting from a slab's own box keeps the corners of a default box out of the result. Only a
    // range without slabs returns a default one.
    vtx::CBox3d all = m_slabs.isEmpty() ? vtx::CBox3d() : m_slabs.first().box;
    for (const Slab& slab : m_slabs) {
        for (const auto axis : {&vtx::CVector3d::x, &vtx::CVector3d::y, &vtx::CVector3d::z}) {
            all.min.*axis = std::min(all.min.*axis, slab.box.min.*axis);
            all.max.*axis = std::max(all.max.*axis, slab.box.max.*axis);
        }
    }
    return all;
}

// Two ranges without bottom bars do not count as the same. Repeated texts matter: a list that
// holds a text twice differs from one that holds it once.
bool PlaceBarRangeSlab::isSameEntities(const PlaceBarRangeSlab* other) const
{
    return !m_bottomBars.isEmpty() && m_bottomBars == other->m_bottomBars;
}

// Compares by value, so "10" comes after "9". A number that is not set or is not an integer counts
// as 0.
int PlaceBarRangeSlab::compareSlabNumber(const PlaceBarRangeSlab* other) const
{
    const int mine = m_number.toInt();
    const int theirs = other->m_number.toInt();
    return (mine > theirs) - (mine < theirs);
}

void PlaceBarRangeSlab::setSlabBottomBarNumber(const QString& number)
{
    m_number = number;
    writeToSlabs(u"CodeNumberContent", number);
    // The owner is read back from the slab's properties, so this has to follow the write above.
    writeOwnerToBars();
}

void PlaceBarRangeSlab::setSlabNumberPrevStr(const QString& prefix)
{
    writeToSlabs(u"CodeNumberPre", prefix);
}

void PlaceBarRangeSlab::setSlabNumberNextStr(const QString& suffix)
{
    writeToSlabs(u"CodeNumberAfter", suffix);
}

void PlaceBarRangeSlab::setSlabBottomBarNumberIsNull()
{
    for (const Slab& slab : qAsConst(m_slabs))
        slab.object->properties()->reset(u"CodeNumber");
    writeOwnerToBars();
}

void PlaceBarRangeSlab::setTemperatureBarNumber(const QString& prefix, const QString& suffix, bool topDown)
{
    const QStringList numbers = subNumbers(&Slab::temperatureBars, topDown);
    for (int i = 0; i < numbers.size(); ++i) {
        IHXVProperties* properties = m_slabs[i].object->properties();
        const bool hasBars = !numbers[i].isEmpty();
        // numbers[i] belongs to m_slabs[i]. A slab without such bars gets empty texts in all three
        // properties, which clears what an earlier numbering left there.
        properties->setString(u"SlabTemperatureBarNumberContent", numbers[i], Notify);
        properties->setString(u"SlabTemperatureNumberPre", hasBars ? prefix : QString(), Notify);
        properties->setString(u"SlabTemperatureNumberAfter", hasBars ? suffix : QString(), Notify);
        properties->reset(u"SlabTemperatureBarNumber");
    }
}

void PlaceBarRangeSlab::setDistributedBarNumber(const QString& prefix, const QString& suffix, bool topDown)
{
    const QStringList numbers = subNumbers(&Slab::distributionBars, topDown);
    for (int i = 0; i < numbers.size(); ++i) {
        IHXVProperties* properties = m_slabs[i].object->properties();
        // Here the prefix and suffix are part of the content: "F" and "a" around "3-1" give
        // "F3-1a".
        properties->setString(u"SlabDistributedBarNumberContent",
                              numbers[i].isEmpty() ? QString() : prefix + numbers[i] + suffix, Notify);
        properties->reset(u"SlabDistributedBarNumber");
    }
}

void PlaceBarRangeSlab::writeToSlabs(QStringView property, const QString& text) const
{
    for (const Slab& slab : m_slabs)
        slab.object->properties()->setString(property, text, Notify);
}

void PlaceBarRangeSlab::writeOwnerToBars() const
{
    for (const Slab& slab : m_slabs) {
        const QString owner = slab.object->properties()->stringValue(u"CodeNumber");
        for (IHXVElementDrawObj* bars : slab.ownedBars)
            bars->properties()->setString(u"ReinforcementBarOwnerSlab", owner, Notify);
    }
}

// Numbers the distinct bar lists in the order in which the slabs lie, and returns one text for
// each slab in the order of m_slabs. With the number "5" and slabs from left to right that have
// the lists A, B, A and none, the texts are "5-1", "5-2", "5-1" and an empty one.
QStringList PlaceBarRangeSlab::subNumbers(Result Slab::*bars, bool topDown) const
{
    const auto placeOf = [&](int index) {
        const vtx::CBox3d& box = m_slabs[index].box;
        // Left edges come first, then the height. The negated top edge puts the highest slab
        // first, and rounding lets edges at 1199.8 and 1200.2 count as one column.
        return std::pair(std::round(box.min.x), std::round(topDown ? -box.max.y : box.min.y));
    };
    std::vector<int> order(m_slabs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return placeOf(a) < placeOf(b); });

    QVector<QString> numbers(m_slabs.size());
    QHash<Result, int> seen;
    for (const int index : order) {
        const Result& result = m_slabs[index].*bars;
        if (result.isEmpty())
            continue;
        if (!seen.contains(result))
            seen.insert(result, seen.size() + 1);
        numbers[index] = m_number + '-' + QString::number(seen.value(result));
    }
    return numbers.toList();
}
