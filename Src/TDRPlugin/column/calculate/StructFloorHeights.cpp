/*
 * Derives a storey record for a column from its own heights and from the columns above and below
 * it, then merges columns with matching records into groups. The first column of a group supplies
 * the record's values, and later ones add only their column info. The groups are sorted by size,
 * and structFloorHeightKey() gives a record a text key that is still free in the map.
 */
#include "StructFloorHeights.h"

namespace {

constexpr double kTolerance = 0.001;

bool isNear(double a, double b)
{
    return std::abs(a - b) <= kTolerance;
}

QList<qint64> idsOf(const QList<IHXVElementDrawObj*>& columns)
{
    QList<qint64> ids;
    for (const IHXVElementDrawObj* column : columns)
        ids << column->id();
    return ids;
}

} // namespace

TDRColumnStructFloorHeight structFloorHeightOf(IHXVElementDrawObj* column)
{
    using Beams = TDRColumnAutoCalcBeamHeight;
    using Foundations = TDRColumnAutoCalcFoundationThickness;

    TDRColumnStructFloorHeight record;
    record.setBeamHeight(Beams::GetBeamHeight(column));
    record.setFoundationThickness(Foundations::GetFoundationThickness(column));
    record.setBottomElev(Foundations::calcBottomElev(column));
    record.setTopElev(Beams::calcTopElev(column));

    const QList<IHXVElementDrawObj*> above = TDRColumnCommon::findUpperColumn(column);
    const QList<IHXVElementDrawObj*> below = TDRColumnCommon::findDownColumn(column);
    auto info = std::make_shared<TDRUpperUnderColumnInfo>(column->id());
    info->upperIds = idsOf(above);
    info->underIds = idsOf(below);
    record.addColumnInfo(std::move(info));

    // With a column below, that column's beam height replaces the foundation thickness set above.
    // Only the first neighbour counts for the heights, while the column info keeps the ids of all
    // of them.
    if (IHXVElementDrawObj* lower = below.value(0)) {
        record.setFoundationThickness(Beams::GetBeamHeight(lower));
        // Continuous means that the lower column reaches this one's foot. For a bottom at 3.0, a
        // top at 2.9995 passes and one at 2.99 does not.
        record.setContinuous(lower->properties()->doubleValue(u"TopElev")
                             >= column->properties()->doubleValue(u"BottomElev") - kTolerance);
    }
    record.setNetHeight(Beams::calcNetHeight(column, record.beamHeight()));
    if (IHXVElementDrawObj* upper = above.value(0)) {
        record.setUpperBeamHeight(Beams::GetBeamHeight(upper));
        record.setUpperNetHeight(Beams::calcNetHeight(upper, record.upperBeamHeight()));
    }
    return record;
}

bool isSameStructFloorHeight(const TDRColumnStructFloorHeight& a, const TDRColumnStructFloorHeight& b)
{
    // The foundation thickness matters only where neither column is continuous. Elevations and net
    // heights may differ by the tolerance, while thicknesses and beam heights must be equal.
    return a.isContinuous() == b.isContinuous()
           && (a.isContinuous() || a.foundationThickness() == b.foundationThickness())
           && isNear(a.bottomElev(), b.bottomElev()) && isNear(a.netHeight(), b.netHeight())
           && isNear(a.upperNetHeight(), b.upperNetHeight()) && a.beamHeight() == b.beamHeight()
           && a.upperBeamHeight() == b.upperBeamHeight();
}

StructFloorHeights groupByStructFloorHeight(const QList<IHXVElementDrawObj*>& columns)
{
    StructFloorHeights records;
    for (IHXVElementDrawObj* column : columns) {
        TDRColumnStructFloorHeight own = structFloorHeightOf(column);
        // The comparison is with the group's first column, and nearness does not carry over:
        // bottoms at 0, 0.0008 and 0.0016 with all else equal make two groups, the third being too
        // far from the first.
        const auto same = std::find_if(records.begin(), records.end(), [&](const auto& record) {
            return isSameStructFloorHeight(own, *record);
        });
        if (same == records.end())
            records.push_back(std::make_shared<TDRColumnStructFloorHeight>(std::move(own)));
        else
            (*same)->addColumnInfo(own.columnInfos().front());
    }
    // Stable, so groups of equal size stay in the order in which their first columns came.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a->columnInfos().size() > b->columnInfos().size();
    });
    return records;
}

QString structFloorHeightKey(const TDRColumnStructFloorHeight& record, const TDRFloorHeightMap& taken)
{
    const QString printed = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                                .arg(record.foundationBottomElevStr(), record.foundationThicknessStr())
                                .arg(record.bottomElev())
                                .arg(record.netHeight())
                                .arg(record.beamHeight())
                                .arg(record.upperNetHeight())
                                .arg(record.upperBeamHeight());
    QString key = printed;
    // If the plain text is taken, " #2" is tried, then " #3" and so on.
    for (int copy = 2; taken.contains(key); ++copy)
        key = printed + " #" + QString::number(copy);
    return key;
}
