/*
 * Turns the texts and sizes in a column's properties into a section drawing: point bars round the
 * edge, and hoops and ties as lengths. syncSectionBarData rebuilds the section held by the
 * service, and getSectionBarEO then hands out a copy, or null if the properties gave no valid
 * section. The order and ids of the point bars matter beyond this step, because stored bars are
 * matched by id and numbered by order.
 */
#include "Columns.h"

#include <QRegularExpression>

namespace {

/// "4C22" is four bars of grade 3 and 22 mm.
struct BarGroup
{
    int count = 0;
    int level = 0;
    double diameter = 0;
};

BarGroup parseBarGroup(const QString& text)
{
    // Text that does not fit leaves the count at 0, which callers take as no bars. The count has
    // two digits at most, so ids within a side stay below the next hundred.
    static const QRegularExpression notation(R"(^\s*([0-9]{1,2})([A-E])([1-9][0-9]?(?:\.[0-9])?)\s*$)");
    const QRegularExpressionMatch match = notation.match(text.toUpper());
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).at(0).unicode() - 'A' + 1,
            match.captured(3).toDouble()};
}

/// "C10@100+C8@200" gives the outer hoop, and then the inner hoops and ties. Those hold the bars between the
/// corners: a hoop for each pair, and a tie for one that is left over.
std::vector<RBQSBELineBarEO> lineBarsOf(const IHXVProperties& section, int barsAlongWidth,
                                        int barsAlongHeight)
{
    constexpr double kHoopCover = 25;
    constexpr double kAroundBar = host::kColumnCover - kHoopCover;
    static const QRegularExpression legsAndBlanks(R"(\([0-9*]*\)|\s)");
    // Leg counts such as "(4*4)" are dropped, as the legs are worked out from the side bars. With
    // a single text, first and last are the same, and it serves for all hoops.
    const QStringList texts =
        section.stringValue(u"HoopBar").toUpper().remove(legsAndBlanks).split('+', Qt::SkipEmptyParts);
    if (texts.isEmpty())
        return {};

    const double width = section.doubleValue(u"SectionWidth") - 2 * kHoopCover;
    const double height = section.doubleValue(u"SectionHeight") - 2 * kHoopCover;
    std::vector<RBQSBELineBarEO> lines{{RBQSBELineBarEO::OuterHoop, 2 * (width + height), {texts.first()}}};
    const auto holdBars = [&](int count, double along, double across) {
        // The bars divide the side into count + 1 equal gaps, and an inner hoop spans one gap plus
        // the room round a bar at both ends. Three bars make four gaps, one hoop and one tie.
        const double hoopWidth = (along - 2 * kAroundBar) / (count + 1) + 2 * kAroundBar;
        lines.insert(lines.end(), count / 2,
                     {RBQSBELineBarEO::InnerHoop, 2 * (hoopWidth + across), {texts.last()}});
        lines.insert(lines.end(), count % 2, {RBQSBELineBarEO::Tie, across, {texts.last()}});
    };
    holdBars(barsAlongWidth, width, height);
    holdBars(barsAlongHeight, height, width);
    return lines;
}

} // namespace

double RBQSBEBarInfoEO::getDiameter() const
{
    // Takes what precedes "@" and drops one letter: "C10@100" gives 10. Text without a number
    // there gives 0.
    return text.section('@', 0, 0).midRef(1).toDouble();
}

// The pointer leads into pointBars and is good only while that vector is unchanged.
const RBQSBEPointBarEO* CVKSBESectionBarEO::getPointBarByID(int id) const
{
    const auto found = std::find_if(pointBars.begin(), pointBars.end(),
                                    [id](const RBQSBEPointBarEO& point) { return point.id == id; });
    return found == pointBars.end() ? nullptr : &*found;
}

void CVKSBEAppService::syncSectionBarData(IHXVEObject* element)
{
    constexpr int kCorners = 4;
    constexpr int kIdsPerSide = 100;

    // Emptied first, so that a return below leaves no bars of the previous element behind.
    m_section = {};
    const IHXVProperties& properties = *element->properties();
    const double x = properties.doubleValue(u"SectionWidth") / 2 - host::kColumnCover;
    const double y = properties.doubleValue(u"SectionHeight") / 2 - host::kColumnCover;
    const BarGroup corner = parseBarGroup(properties.stringValue(u"CornerBar"));
    if (corner.count != kCorners || x <= 0 || y <= 0)
        return;

    // Sides 0 and 2 run along the width and 1 and 3 along the height, which is what side % 2
    // relies on.
    const QPointF corners[] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    const BarGroup sides[] = {parseBarGroup(properties.stringValue(u"BSideBar")),
                              parseBarGroup(properties.stringValue(u"HSideBar"))};
    m_section.lineBars = lineBarsOf(properties, sides[0].count, sides[1].count);
    for (int side = 0; side < kCorners; ++side) {
        const QLineF edge(corners[side], corners[(side + 1) % kCorners]);
        const BarGroup& middle = sides[side % 2];
        // Corners get 100, 200, 300 and 400, and the bars after them 101, 102 and so on. A change
        // in one side's count thus leaves the ids of the other corners alone.
        const int cornerId = (side + 1) * kIdsPerSide;
        m_section.pointBars.push_back({cornerId, edge.p1(), corner.level, corner.diameter, true});
        for (int i = 1; i <= middle.count; ++i)
            m_section.pointBars.push_back(
                {cornerId + i, edge.pointAt(i / (middle.count + 1.0)), middle.level, middle.diameter, false});
    }
}

std::unique_ptr<CVKSBESectionBarEO> CVKSBEAppService::getSectionBarEO() const
{
    return m_section.pointBars.empty() ? nullptr : std::make_unique<CVKSBESectionBarEO>(m_section);
}
