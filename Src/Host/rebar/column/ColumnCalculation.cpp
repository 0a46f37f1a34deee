/*
 * Works out the cut lengths of a column's longitudinal bars and stores them as its bar list. The
 * heights of the storey come first, then Joints tells where each bar starts above the foot, and
 * Calculation makes one line for each group of equal bars, dowels before the rest. A bar runs from
 * its own start to that of the bar above, so the joints of the upper columns are worked out as
 * well. Lines are stored only after all checks have passed.
 */
#include "ColumnCalculation.h"

#include "Columns.h"
#include "Host/rebar/SettingDefaults.h"

#include <cmath>

namespace host {
namespace {

using Bar = ITDRColumnStraightBar;

// In bar diameters.
constexpr double kAnchorage = 35;
constexpr double kStraightAnchorage = 42;
constexpr double kLap = 50;
constexpr double kLapStagger = 65;
constexpr double kJointStagger = 35;
constexpr double kTopBend = 12;
constexpr double kDowelBend = 15;

constexpr double kShortestZone = 500;
constexpr int kRightAngle = 90;

TDRColumnStructFloorHeight storeyOf(IHXVElementDrawObj* column)
{
    using Above = TDRColumnAutoCalcBeamHeight;
    using Below = TDRColumnAutoCalcFoundationThickness;
    TDRColumnStructFloorHeight storey;
    storey.setBottomElev(Below::calcBottomElev(column));
    storey.setFoundationThickness(Below::GetFoundationThickness(column));
    storey.setBeamHeight(Above::GetBeamHeight(column));
    // The net height depends on the beam height, which therefore has to be set before.
    storey.setNetHeight(Above::calcNetHeight(column, storey.beamHeight()));
    return storey;
}

/// Where the bars of one column are joined to those that come up from below.
class Joints
{
public:
    Joints(IHXVElementDrawObj* column, const TDRColumnStructFloorHeight& storey)
        : standsOnColumn(!TDRColumnCommon::findDownColumn(column).isEmpty())
        , foot(storey.bottomElev())
        , m_column(column)
    {
        const QString embeddedFloors =
            TDRColumnCalcSettingService(column).getValueByCalcID(TDRCalcParam::EmbeddedFloors);

        // A column that stands on no other, or whose floor is set as embedded, keeps a third of
        // its net height free of joints: 1000 of 3000. Elsewhere the ordinary end zone holds.
        if (!standsOnColumn || TDRCalcSettingItemParse::isFloorEmbedded(embeddedFloors, column->floorId()))
            m_freeZone = storey.netHeight() / 3;
        else
            m_freeZone = endZoneOf(column, storey.netHeight());
    }

    /// Where the bar begins, above the foot of the column.
    double start(Bar bar) const
    {
        const double d = bar.realDiameter();
        // High bars start further up, so that neighbouring joints do not lie at one level. For a
        // diameter of 25 the stagger is 65 * 25 = 1625 when lapped and 35 * 25 = 875 otherwise;
        // for 12 the latter would be 420 and is raised to 500.
        const double stagger = isLapped(bar) ? kLapStagger * d : std::max(kJointStagger * d, kShortestZone);
        return std::ceil(m_freeZone + (bar.isHighPile() ? stagger : 0));
    }
    /// How far the bar from below reaches beyond that.
    double lap(Bar bar) const { return isLapped(bar) ? kLap * bar.realDiameter() : 0; }

    const bool standsOnColumn;
    const double foot;

private:
    bool isLapped(Bar bar) const
    {
        // A joint type on the bar itself goes before the settings.
        const TRBQJointType own = bar.jointType();
        return (own == JointAsSet ? jointTypeAsSet(m_column, bar) : own) == JointLap;
    }

    IHXVElementDrawObj* m_column;
    double m_freeZone; ///< no joint lies this near to the floor
};

/// A length that remembers its terms.
struct Sum
{
    Sum& add(double term)
    {
        // A zero term leaves no trace, and a negative one brings its own sign: 3600, -500 and 500
        // read "3600-500+500". The text matters beyond display, as addLine groups bars by it.
        if (term != 0)
            text += (term > 0 && !text.isEmpty() ? "+" : "") + QString::number(term);
        value += term;
        return *this;
    }

    double value = 0;
    QString text;
};

/// Works out the bar list of one column.
class Calculation
{
public:
    Calculation(IHXVElementDrawObj* column, const TDRColumnStructFloorHeight& storey)
        : m_model(Model::of(column))
        , m_storey(storey)
        , m_settings(column)
        , m_joints(column, storey)
        , m_modulus(std::max(m_settings.getValueByCalcID(TDRCalcParam::LengthModulus).toInt(), 1))
    {
        const std::vector<Bar> bars = straightBarsOf(column);
        for (const Bar bar : bars) {
            if (bar.hasDowelBar())
                addDowel(bar);
        }
        for (const Bar bar : bars)
            addStoreyBar(bar);
    }

    std::vector<ITDRMainBar> lines;

private:
    void addStoreyBar(Bar bar)
    {
        const double start = m_joints.start(bar);
        const Bar upper = bar.above();
        if (const Joints* next = jointsOf(upper)) {
            // With floors 3600 apart, both starts at 500 and a lap of 50 * 20 = 1000, this gives
            // 3600 - 500 + 500 + 1000 = 4600.
            const Sum straight = Sum()
                                     .add(next->foot - m_joints.foot)
                                     .add(-start)
                                     .add(next->start(upper))
                                     .add(next->lap(upper));
            addLine("纵筋", bar, straight, {start, start + straight.value});
        } else {
            // With no bar above, the bar ends one cover below the top of the beams and bends
            // there. A net height of 3000, beams of 600 and a start at 500 give 3600 - 500 - 40 =
            // 3060, and the bend is 12 * 20 = 240 for a diameter of 20.
            const Sum straight =
                Sum().add(m_storey.netHeight() + m_storey.beamHeight()).add(-start).add(-kColumnCover);
            addLine("封顶纵筋", bar, straight,
                    {start, start + straight.value, 0, kTopBend * bar.realDiameter()});
        }
    }

    void addDowel(Bar bar)
    {
        // A dowel goes down to the bottom cover of the foundation and bends there, 560 deep in one
        // of 600. Without a usable foundation it is anchored straight, 42 * 20 = 840 for a
        // diameter of 20, and gets no bend.
        const bool inFoundation = !m_joints.standsOnColumn && m_storey.foundationThickness() > kColumnCover;
        const double depth = inFoundation ? m_storey.foundationThickness() - kColumnCover
                                          : kStraightAnchorage * bar.realDiameter();
        const Sum straight = Sum().add(depth).add(m_joints.start(bar)).add(m_joints.lap(bar));
        // The course is measured from the foot of the column, so the part below it is negative: a
        // depth of 560 and a start at 500 without a lap run from -560 to 500.
        addLine("插筋", bar, straight, {-depth, straight.value - depth, inFoundation ? dowelBend(bar) : 0});
    }

    double dowelBend(Bar bar) const
    {
        const double d = bar.realDiameter();
        if (bar.isCorner())
            return kDowelBend * d;

        // As in "hj>=LaE:150;hj<LaE:15*d". A single value holds for both cases.
        const QStringList cases = m_settings.getValueByCalcID(TDRCalcParam::SideDowelBend).split(';');
        // With 150 for deep and 15*d for shallow foundations, a thickness of 600 is deep for a
        // diameter of 16, as 35 * 16 = 560, and the bend is 150. For 20 the limit is 700, and the
        // bend is 15 * 20 = 300.
        const bool isDeep = m_storey.foundationThickness() >= kAnchorage * d;
        const QString term = (isDeep ? cases.first() : cases.last()).section(':', -1);
        const double bend = term.endsWith("*d") ? term.chopped(2).toDouble() * d : term.toDouble();
        // A setting that is empty, not a number or not positive falls back to the bend of the
        // corner bars.
        return std::isfinite(bend) && bend > 0 ? bend : kDowelBend * d;
    }

    /// A bar stretches where it is bent, so it is cut that much shorter.
    double bendDeduction(Bar bar) const
    {
        const HXVDBRecord setting = m_model.table(u"BendSetting").Find(u"BendID", kRightAngle);
        return setting.getDouble("Deduct" + QString::number(bar.barLevel()), kDefaultBendDeduction)
               * bar.realDiameter();
    }

    void addLine(const QString& name, Bar bar, Sum length, const ITDRMainBar::Course& course)
    {
        if (const double bend = course.startBend + course.endBend; bend > 0)
            length.add(bend).add(-bendDeduction(bar));
        // Bars with the same formula text share a line. 3600-500+500 and 3600-1375+1375 have equal
        // values but stay apart, so low and high bars each keep their own course.
        const auto same = std::find_if(lines.begin(), lines.end(), [&](const ITDRMainBar& line) {
            return line.formula == length.text && line.name == name && line.level == bar.barLevel()
                   && line.diameter == bar.realDiameter();
        });
        if (same != lines.end()) {
            ++same->count;
            return;
        }
        // Lengths are rounded up to the modulus, 3604 to 3610 for a modulus of 10. The epsilon
        // keeps a length that exceeds 3600 by mere rounding noise from becoming 3610.
        const double cut = std::ceil((length.value - vtx::g_DistEpsilon) / m_modulus) * m_modulus;
        lines.push_back({ITDRMainBar::Longitudinal,
                         name,
                         bar.barLevel(),
                         bar.realDiameter(),
                         1,
                         cut,
                         {},
                         length.text,
                         course});
    }

    /// Of the bar's column. Null without either.
    const Joints* jointsOf(Bar bar)
    {
        // The bars of one upper column share its joints. Entries of a std::map stay in place when
        // others are added, so the pointer holds as long as the calculation does.
        if (const auto known = m_upperJoints.find(bar.ownerId()); known != m_upperJoints.end())
            return &known->second;
        IHXVElementDrawObj* column = m_model.drawObjs().findById(bar.ownerId());
        return column ? &m_upperJoints.try_emplace(column->id(), column, storeyOf(column)).first->second
                      : nullptr;
    }

    Model& m_model;
    // Only a reference, so the storey has to outlive the calculation.
    const TDRColumnStructFloorHeight& m_storey;
    TDRColumnCalcSettingService m_settings;
    Joints m_joints;
    // At least 1, so that addLine can divide by it even when the setting is no number. It is read
    // through m_settings, which must stay declared before it.
    int m_modulus;
    std::map<qint64, Joints> m_upperJoints;
};

} // namespace

double endZoneOf(IHXVElementDrawObj* column, double netHeight)
{
    const IHXVProperties& section = *column->properties();
    // The largest term rules: a net height of 4200 gives 700, but a section of 600 by 800 raises
    // the zone to 800.
    return std::max({netHeight / 6, section.doubleValue(u"SectionWidth"),
                     section.doubleValue(u"SectionHeight"), kShortestZone});
}

HXVResult calculateColumnIn(ITDRBarCommandModel& results, IHXVElementDrawObj* column,
                            const TDRColumnStructFloorHeight& storey)
{
    // A locked column keeps its bars, and that does not count as a failure.
    if (column->isLocked())
        return HXVResult::success();
    // addStoreyBar takes a bar with nothing above it for a capped one, which can be relied on only
    // when the marks are complete.
    if (!isFullyMarked(column))
        return HXVResult::failure("纵筋未完全标记");
    const std::vector<ITDRMainBar> lines = Calculation(column, storey).lines;
    // Where the joints lie too high, a bar would end at or below its start. With 1400 up to the
    // top of the beams and a start at 1375, 1400 - 1375 - 40 = -15.
    if (std::any_of(lines.begin(), lines.end(),
                    [](const ITDRMainBar& line) { return line.course.to <= line.course.from; }))
        return HXVResult::failure("柱太短，接头位置高于柱顶");
    results.setBars(column->id(), ITDRMainBar::Longitudinal, lines);
    return HXVResult::success();
}

HXVResult calculateColumn(ITDRProject& project, IHXVElementDrawObj* column)
{
    return calculateColumnIn(*project.barCommandModel(), column, storeyOf(column));
}

} // namespace host
