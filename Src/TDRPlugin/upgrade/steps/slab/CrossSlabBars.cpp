/*
 * Turns the cross-slab bars of the source into negative reinforcement in the target.
 * transCrossSlabBarsToNegReinforcement checks the tables and passes each bar of that type to
 * Conversion::convert, which takes it off its slabs' lists and then writes an edo, its element and
 * its line shape. Curves, areas and outlines are read from the source, while the slab lists are
 * changed in the target. CrossSlabBarIds decides whether an edo keeps the bar's id or the old id
 * goes into the set of TDRDeleteBarDataRecordUpdateExecutor.
 */
#include "CrossSlabBars.h"

#include "host/HXVGeometry.h"
#include "host/TDRUpgradeData.h"
#include "host/ZNModel.h"
#include "upgrade/Tables.h"

using namespace Tables;

namespace {

/// Those that have exactly two fields.
QStringList itemsOf(const QString& reinforcementInfo)
{
    QStringList items;
    // The text is expected to end in a semicolon, which is cut off before the split: "12,3;15,4;"
    // gives "12,3" and "15,4". An empty text gives one empty item, which has no comma and is
    // dropped.
    for (const QString& item : reinforcementInfo.left(reinforcementInfo.size() - 1).split(";")) {
        if (item.count(',') == 1)
            items << item;
    }
    return items;
}

/// The highest in use, and not one more: stored projects have elements that share a number.
qint64 recNoForNewRecord(const vtx::CDBTable* table)
{
    std::optional<int> highest;
    // An empty optional compares less than any number, so the first record always sets the value.
    // A table without records gives 0.
    for (const HXVDBRecord record : table->GetAllRecords())
        highest = std::max(highest, std::optional(record.getInt(u"RecNo")));
    return highest.value_or(0);
}

/// A straight bar is measured from its support, which lies the left label's length in from its start.
vtx::CCurve2d measuredFromSupport(const vtx::CCurve2d& bar, double leftLabel)
{
    if (bar.Type() == vtx::CCurve2d::Arc)
        return bar;
    vtx::CCurve2d copy = bar;
    // For a bar 1000 long with a left label of 300 the range runs from -300 to 700, which puts
    // zero at the support.
    copy.SetRange(-leftLabel, bar.Length() - leftLabel);
    // Moves the start point back to where it was, so that the bar keeps its place and only its
    // range differs.
    copy.Translate(bar.StartPoint() - copy.StartPoint());
    return copy;
}

/// Where the line through the point, square to the bar, enters and leaves the area.
std::optional<vtx::CCurve2d> chordAcross(const vtx::CCurve2d& bar, QPointF through,
                                         const QVector<QPolygonF>& area)
{
    const QPointF along = bar.StartVt();
    // Turning the bar's direction by 90 degrees gives the direction of the line: (1, 0) becomes
    // (0, 1). The first and last crossings are joined, whatever lies between them, and fewer than
    // two make no chord.
    const QPolygonF points = hxv::intersect(through, {-along.y(), along.x()}, area, vtx::g_DistEpsilon);
    return points.size() >= 2 ? std::optional(vtx::CCurve2d(points.first(), points.last())) : std::nullopt;
}

// Holds what is the same for all bars of a run. It remembers nothing between bars: elementFor and
// removeFromSlab find the results of earlier ones in the target itself.
class Conversion
{
public:
    Conversion(vtx::CDatabase* target, vtx::CDatabase* source, CrossSlabBarIds ids)
        : m_target(target)
        , m_source(source)
        , m_ids(ids)
    {
    }

    void convert(HXVDBRecord bar) const
    {
        // The id is noted before anything can make convert return, so a bar that cannot be
        // converted is listed as well.
        if (m_ids == CrossSlabBarIds::New)
            TDRDeleteBarDataRecordUpdateExecutor::m_setOfEDOID.insert(bar.id());
        // A bar that cannot be converted is gone all the same, so no slab may name it any longer.
        const QStringList slabs = parseReinforcementInfo(bar.getString(u"ReinforcementInfo"));
        for (const QString& slab : slabs)
            removeFromSlab(slab.toLongLong(), bar.id());
        const HXVDBRecord barElement = bar.masterRecord(u"ElementID");
        const std::optional<vtx::CCurve2d> curve = crossSlabBarCurve(bar);
        if (!barElement || !curve)
            return;

        const HXVDBRecord edo = newEdo(bar, elementFor(barElement));
        edo.setStream(u"CurveData", measuredFromSupport(*curve, bar.getDouble(u"LeftLabel")).toStream());
        edo.setString(u"DependSlabID", slabs.join(","));

        const HXVDBRecord shape = m_target->GetTable(u"LineShape2D")->NewRecord();
        // The two rows name each other. The shape is created first to supply its id, and it gets
        // its EDOID once the edo has been added.
        edo.setInt64(u"ShapeID", shape.id());
        edo.add();
        shape.setInt64(u"EDOID", edo.id());
        shape.setInt(u"ElementTypeID", TElementType::NegReinforcement);
        shape.setBool(u"IsAlone", false);
        // A missing area is merely not crossed: the slabs or the bar itself still give the line.
        const HXVDBRecord face = findRecord(m_source, u"FaceShape2D", u"ID", bar.value(u"ShapeID"));
        shape.setStream(
            u"Line",
            distributionLine(*curve, vtx::pointsFromStream(face.getStream(u"WorldPoly")), slabs).toStream());
        shape.add();
    }

private:
    /// One element serves all bars of a floor and name.
    HXVDBRecord elementFor(HXVDBRecord barElement) const
    {
        vtx::CDBTable* elements = m_target->GetTable(u"NegReinforcementSubElement");
        const QString name = barElement.getString(u"Description");
        const qint64 floorId = barElement.getInt64(u"FloorID", -1);
        // A match is returned unchanged, so its BarInfo and bar settings stay those of whichever
        // bar element it was made from, even if later ones differ.
        for (const HXVDBRecord element : elements->Search(u"FloorID", floorId)) {
            if (element.getString(u"Description") == name)
                return element;
        }

        const HXVDBRecord element = elements->NewRecord();
        element.setString(u"Description", name);
        element.setInt(u"ElementTypeID", TElementType::NegReinforcement);
        element.setInt64(u"FloorID", floorId);
        element.setInt64(u"RecNo", recNoForNewRecord(elements));
        element.setString(u"BarInfo", barElement.getString(u"BarInfo"));
        copyBarSettings(barElement, element);
        element.add();
        return element;
    }

    HXVDBRecord newEdo(HXVDBRecord bar, HXVDBRecord element) const
    {
        const HXVDBRecord edo = m_target->GetTable(u"NegReinforcementSubEdo")->NewRecord();
        // Has to be set before convert adds the edo and passes its id on to the shape.
        if (m_ids == CrossSlabBarIds::Keep)
            edo.setInt64(u"ID", bar.id());
        edo.setInt64(u"FloorID", element.getInt64(u"FloorID"));
        edo.setInt64(u"ElementID", element.id());
        edo.setInt(u"PlaceType", 1);
        edo.setBool(u"IsAlone", false);
        copyIntegers(bar, edo, {u"Storey"});
        copyBarSettings(bar, edo);
        if (!bar.isDataNull(u"LabelPosition"))
            edo.setValue(u"LabelLengthPosition", bar.data(u"LabelPosition"));
        return edo;
    }

    static void copyBarSettings(HXVDBRecord from, HXVDBRecord to)
    {
        copyIntegers(from, to, {u"LeftLabel", u"RightLabel"});
        copyTexts(from, to, {u"SaddleBarLineCount"});
        copyData(from, to, {u"DistributedBar", u"LeftHook", u"RightHook"});
    }

    void removeFromSlab(qint64 slabId, qint64 barId) const
    {
        const HXVDBRecord slab = findRecord(m_target, u"NormalSlabEdo", u"ID", slabId);
        QString rest;
        // The list is read from the target each time, so removals for several bars of one slab add
        // up. Taking bar 12 out of "12,3;15,4;" leaves "15,4;", with the closing semicolon that
        // itemsOf expects.
        for (const QString& item : itemsOf(slab.getString(u"ReinforcementInfo"))) {
            if (item.section(',', 0, 0).toLongLong() != barId)
                rest += item + ";";
        }
        slab.setString(u"ReinforcementInfo", rest);
    }

    /// Across the bar's own area, or failing that across its slabs, or failing that the bar itself.
    vtx::CCurve2d distributionLine(const vtx::CCurve2d& bar, const QPolygonF& area,
                                   const QStringList& slabs) const
    {
        const QPointF middle = bar.GetPoint(bar.StartT() + bar.Length() / 2);
        // The ends are tried only when the line through the middle does not cross the area.
        for (const QPointF& probe : {middle, bar.StartPoint(), bar.EndPoint()}) {
            if (const auto chord = chordAcross(bar, probe, {area}))
                return *chord;
        }

        // The outlines are united so that the line can run on over the edge between two
        // neighbouring slabs. Only the middle of the bar is tried here.
        QVector<QPolygonF> outlines;
        for (const QString& slab : slabs)
            outlines << vtx::pointsFromStream(
                findRecord(m_source, u"FaceSolidShape", u"EDOID", slab.toLongLong()).getStream(u"WorldPoly"));
        return chordAcross(bar, middle, TDRPolygonAlgorithm::UnitePolygons(outlines)).value_or(bar);
    }

    vtx::CDatabase* m_target;
    vtx::CDatabase* m_source;
    CrossSlabBarIds m_ids;
};

} // namespace

std::optional<vtx::CCurve2d> crossSlabBarCurve(HXVDBRecord bar)
{
    return vtx::CCurve2d::fromStream(bar.getStream(u"CurveData"));
}

QStringList parseReinforcementInfo(const QString& text)
{
    QStringList ids;
    // Gives "12" and "15" for "12,3;15,4;". The ids stay texts, ready to be joined for
    // DependSlabID.
    for (const QString& item : itemsOf(text))
        ids << item.section(',', 0, 0);
    return ids;
}

void transCrossSlabBarsToNegReinforcement(vtx::CDatabase* target, vtx::CDatabase* source, CrossSlabBarIds ids)
{
    // All tables are checked before the first write, so a missing one leaves the target and the
    // set of old ids untouched.
    if (!hasTables(source, {u"NormalReinforcementEdo", u"NormalReinforcementElement", u"FaceShape2D",
                            u"FaceSolidShape"})
        || !hasTables(target, {u"NegReinforcementSubEdo", u"NegReinforcementSubElement", u"LineShape2D",
                               u"NormalSlabEdo"}))
        return;

    const Conversion conversion(target, source, ids);
    for (const HXVDBRecord bar : source->GetTable(u"NormalReinforcementEdo")->Search(u"Type", kCrossSlabBar))
        conversion.convert(bar);
}
