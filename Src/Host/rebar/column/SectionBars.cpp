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
    static const QRegularExpression notation(R"(^\s*([0-9]{1,2})([A-E])([1-9][0-9]?(?:\.[0-9])?)\s*$)");
    const QRegularExpressionMatch match = notation.match(text.toUpper());
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).at(0).unicode() - 'A' + 1,
            match.captured(3).toDouble()};
}

} // namespace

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

    m_section = {};
    const IHXVProperties& properties = *element->properties();
    const double x = properties.doubleValue(u"SectionWidth") / 2 - host::kColumnCover;
    const double y = properties.doubleValue(u"SectionHeight") / 2 - host::kColumnCover;
    const BarGroup corner = parseBarGroup(properties.stringValue(u"CornerBar"));
    if (corner.count != kCorners || x <= 0 || y <= 0)
        return;

    const QPointF corners[] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    const BarGroup sides[] = {parseBarGroup(properties.stringValue(u"BSideBar")),
                              parseBarGroup(properties.stringValue(u"HSideBar"))};
    for (int side = 0; side < kCorners; ++side) {
        const QLineF edge(corners[side], corners[(side + 1) % kCorners]);
        const BarGroup& middle = sides[side % 2];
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
