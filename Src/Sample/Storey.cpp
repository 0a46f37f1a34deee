/*
 * Draws the members of one floor on a grid of axes. Axes turns a pair of line indexes into a
 * point, allAxes() cuts the grid into axes and their bays, and the add methods walk over nodes,
 * bays or axes and hand the shapes to the ModelBuilder. A kind of member first gets an element
 * with its section or bars, which the objects drawn from it then share.
 */
#include "Storey.h"

namespace sample {
namespace {

// The corners go round the rectangle, so that neighbours in the list are joined by a side and not
// by a diagonal.
QPolygonF corners(const QRectF& rect)
{
    return QPolygonF({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()});
}

// bars(4, 22) gives "4C22".
QString bars(int count, int diameter)
{
    return QStringLiteral("%1C%2").arg(count).arg(diameter);
}

} // namespace

// even(3, 6000) puts lines at 0, 6000 and 12000 both ways, which makes (2, 2) the last node.
Axes Axes::even(int count, double spacing)
{
    QVector<double> lines;
    for (int i = 0; i < count; ++i)
        lines << i * spacing;
    return {lines, lines};
}

Storey::Storey(host::ModelBuilder& builder, IHXVFloor* floor, const Axes& axes)
    : m_builder(builder)
    , m_floor(floor)
    , m_axes(axes)
{
}

// One loop serves both directions by counting along and across the axis. For 6 lines in x and 4 in
// y it gives 4 axes of 5 bays along x, then 6 axes of 3 bays along y.
QVector<Storey::Axis> Storey::allAxes() const
{
    QVector<Axis> axes;
    for (const bool alongX : {true, false}) {
        const auto node = [alongX](QPoint alongAndAcross) {
            return alongX ? alongAndAcross : alongAndAcross.transposed();
        };
        // Swapping is its own inverse, so node() also turns grid indexes into along and across.
        // last.x() is then the number of bays, and last.y() the index of the last axis.
        const QPoint last = node(m_axes.lastNode());
        for (int across = 0; across <= last.y(); ++across) {
            Axis axis{alongX, across == 0 || across == last.y(), {}};
            for (int along = 0; along < last.x(); ++along)
                axis.bays << QLineF(m_axes.at(node({along, across})), m_axes.at(node({along + 1, across})));
            axes << axis;
        }
    }
    return axes;
}

IHXVElement* Storey::addColumnElement(const QString& name, int side, int diameter)
{
    // A side of 600 gets 2 bars between the corners, a side of 500 gets 1.
    const int barsPerSide = side >= 600 ? 2 : 1;
    return m_builder.addElement(m_floor, TElementType::Column, name,
                                {{u"Type", 0},
                                 {u"SectionWidth", side},
                                 {u"SectionHeight", side},
                                 {u"CornerBar", bars(4, diameter)},
                                 {u"BSideBar", bars(barsPerSide, diameter)},
                                 {u"HSideBar", bars(barsPerSide, diameter)},
                                 {u"HoopBar", "C8@100/200"}});
}

Storey::ColumnChoice Storey::usualColumns(int cornerSide, int innerDiameter)
{
    IHXVElement* corner = addColumnElement("KZ1", cornerSide, 22);
    IHXVElement* edge = addColumnElement("KZ2", 500, 20);
    IHXVElement* inner = addColumnElement("KZ3", 500, innerDiameter);
    // The element pointers and the last node are copied, so the choice does not refer to this
    // Storey. With 6 × 4 lines, (0, 3) is on a side and an end and gets KZ1, (0, 1) gets KZ2 and
    // (1, 1) gets KZ3.
    return [=, last = m_axes.lastNode()](QPoint node) {
        const bool onSide = node.x() == 0 || node.x() == last.x();
        const bool onEnd = node.y() == 0 || node.y() == last.y();
        return onSide && onEnd ? corner : onSide || onEnd ? edge : inner;
    };
}

void Storey::addColumns(const ColumnChoice& choose)
{
    for (int y = 0; y < m_axes.y.size(); ++y) {
        for (int x = 0; x < m_axes.x.size(); ++x) {
            if (const IHXVElement* element = choose({x, y}))
                m_builder.addColumn(element, m_axes.at({x, y}));
        }
    }
}

void Storey::addBeams(int elementType, BeamLength length)
{
    const bool isFoundation = elementType == TElementType::FoundationBeam;
    QMap<int, IHXVElement*> elements;
    for (const Axis& axis : allAxes()) {
        // Axes along x take 1 if outer and 2 if inner, those along y take 3 and 4.
        const int number = (axis.alongX ? 1 : 3) + (axis.isOuter ? 0 : 1);
        // A number not met before enters the map as null. The reference lets the first axis of a
        // kind store its element there for the later ones.
        IHXVElement*& element = elements[number];
        if (!element) {
            element = m_builder.addElement(m_floor, elementType,
                                           (isFoundation ? "JZL" : "KL") + QString::number(number),
                                           {{u"Type1", 0},
                                            {u"SectionWidth", isFoundation ? 500 : 300},
                                            {u"SectionHeight", isFoundation   ? 900
                                                               : axis.isOuter ? 700
                                                                              : 600},
                                            {u"TopThroughBar", bars(2, 22)},
                                            {u"BottomThroughBar", bars(4, axis.isOuter ? 20 : 22)},
                                            {u"HoopBar", "C8@100/200"},
                                            {u"SpanCount", length == WholeAxis ? axis.bays.size() : 1}});
        }

        QList<IHXVElementDrawObj*> beams;
        for (const QLineF& bay : axis.bays)
            beams << m_builder.addLinear(element, bay, {{u"Identified", true}, {u"BeamDirection", 0}});
        // Chained bays form one beam, which is why SpanCount is the number of bays in this case
        // and 1 otherwise.
        if (length == WholeAxis)
            host::ModelBuilder::chain(beams);
    }
}

void Storey::addWalls(const QString& name, int thickness, const QVector<QLine>& runs)
{
    const IHXVElement* element = m_builder.addElement(
        m_floor, TElementType::ShearWall, name,
        {{u"Thickness", thickness}, {u"HorizontalBar", "C10@200"}, {u"VerticalBar", "C12@200"}});
    for (const QLine& run : runs)
        m_builder.addLinear(element, {m_axes.at(run.p1()), m_axes.at(run.p2())});
}

void Storey::addSlabs()
{
    const IHXVElement* slabs =
        m_builder.addElement(m_floor, TElementType::Slab, "LB1", {{u"Thickness", 120}});
    const IHXVElement* bottomBars =
        m_builder.addElement(m_floor, TElementType::SlabForceBar, "SLJ1",
                             {{u"BarInfo", "C10@200"}, {u"Position", 0}, {u"Type", 0}});
    // The last node's indexes are also the numbers of bays, so x + 1 and y + 1 stay on the grid.
    for (int y = 0; y < m_axes.lastNode().y(); ++y) {
        for (int x = 0; x < m_axes.lastNode().x(); ++x) {
            const QRectF bay(m_axes.at({x, y}), m_axes.at({x + 1, y + 1}));
            // The two bars cross a third of the way into the bay: at (2000, 2000) in a 6000 × 6000
            // bay that starts at the origin.
            const QPointF crossing = bay.topLeft() + QPointF(bay.width(), bay.height()) / 3;
            IHXVElementDrawObj* slab = m_builder.addSlab(slabs, corners(bay));
            m_builder.addSlabBars(bottomBars, slab, {bay.left(), crossing.y(), bay.right(), crossing.y()});
            m_builder.addSlabBars(bottomBars, slab, {crossing.x(), bay.top(), crossing.x(), bay.bottom()});
        }
    }
}

void Storey::addRaft(int thickness)
{
    // Added on all four sides: a grid of 31200 × 14700 gets a raft of 33200 × 16700.
    constexpr double kOverhang = 1000;
    const QRectF area = QRectF(m_axes.at({0, 0}), m_axes.at(m_axes.lastNode()))
                            .adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang);
    m_builder.addSlab(
        m_builder.addElement(m_floor, TElementType::RaftFoundation, "FB1", {{u"Thickness", thickness}}),
        corners(area));
}

void Storey::addSupportBars(int elementType)
{
    const bool inRaft = elementType == TElementType::RaftNegReinforcement;
    const IHXVElement* element = m_builder.addElement(
        m_floor, elementType, inRaft ? "FBFJ1" : "FJ1",
        {{u"BarInfo", inRaft ? "C16@200" : "C8@200"}, {u"LeftLabel", 1200}, {u"RightLabel", 1200}});
    for (const Axis& axis : allAxes()) {
        // An outer axis yields an empty list, so bars lie only where there is a bay on either
        // side. A 2 × 2 grid has no such axis and gets none.
        for (const QLineF& bay : axis.isOuter ? QVector<QLineF>() : axis.bays)
            m_builder.addSupportBars(element, bay, {{u"PlaceType", 0}});
    }
}

} // namespace sample
