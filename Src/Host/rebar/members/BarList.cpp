/*
 * Parses texts that specify bars and turns each of their terms into one bar entry with its count,
 * length and formula. The public add functions all go through read, which records a failure in
 * m_result. That failure is not cleared by later texts, so one unreadable text keeps store from
 * writing anything for the member.
 */
#include "BarList.h"

#include <QRegularExpression>

#include <cmath>

namespace host {
namespace {

/// Keeps the count of a member from a damaged file within an int.
constexpr double kMostGaps = 1e6;

int gapsIn(double length, int spacing)
{
    // Rounding the length first keeps a stray fraction from adding a gap: 3000.0001 at 100 gives
    // 30, not 31. A true remainder does add one: 3050 at 200 gives 16. The clamp works on the
    // double, since converting one out of range to int is undefined, and turns negative lengths
    // into no gaps.
    return int(std::clamp(std::ceil(std::round(length) / spacing), 0.0, kMostGaps));
}

} // namespace

struct BarList::Term
{
    int count;
    int level;
    double diameter;
    QString spacing;
    int endSpacing;
    int middleSpacing;
};

std::vector<BarList::Term> BarList::read(const QString& name, const QString& text, bool spaced)
{
    // The number of a hoop's legs, "(2)", and the rows of bars, " 2/4", are allowed and make no difference.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        R"((?<count>[1-9]\d{0,2})?(?<level>[A-E])(?<diameter>[1-9]\d?(\.\d)?))"
        R"((@(?<spacing>(?<end>[1-9]\d{0,3})(/(?<middle>[1-9]\d{0,3}))?))?(\(\d+\))?( +\d+(/\d+)+)?)"));

    std::vector<Term> terms;
    for (const QString& part : text.trimmed().toUpper().split('+', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = pattern.match(part.trimmed());
        const int count = match.capturedRef(u"count").toInt();
        const int end = match.capturedRef(u"end").toInt();
        const int middle = match.capturedRef(u"middle").toInt();
        // A failed match and a missing part both read as 0, so this one test catches either:
        // "2C22" fails where a spacing is needed, "C8@100" where a count is. The terms already
        // read from the text are dropped too.
        if ((spaced ? end : count) == 0) {
            m_result = HXVResult::failure(QStringLiteral("无法识别%1“%2”").arg(name, text));
            return {};
        }
        // The letters A to E become levels 1 to 5. A single spacing serves for the middle as well,
        // so neither spacing is 0 for spaced bars.
        terms.push_back({count, match.capturedRef(u"level").at(0).unicode() - 'A' + 1,
                         match.capturedRef(u"diameter").toDouble(), match.captured(u"spacing"), end,
                         middle > 0 ? middle : end});
    }
    return terms;
}

void BarList::addCounted(const QString& name, const QString& text, Length length)
{
    for (const Term& term : read(name, text, false))
        add(ITDRMainBar::Longitudinal, name, term, term.count, length);
}

void BarList::addSpaced(ITDRMainBar::Kind kind, const QString& name, const QString& text, Length length,
                        Range range)
{
    for (const Term& term : read(name, text, true)) {
        // The dense ends matter only when the spacings differ, and may not take more than half the
        // length each, or the middle would turn negative. With "C8@100/200", a length of 6000 and
        // dense ends of 900, there are 2 * 9 + 21 = 39 gaps, so 40 bars in each layer.
        const double end =
            term.endSpacing == term.middleSpacing ? 0 : std::min(range.denseEnds, range.length / 2);
        const int gaps =
            2 * gapsIn(end, term.endSpacing) + gapsIn(range.length - 2 * end, term.middleSpacing);
        // A layer has one bar more than gaps. With fewer gaps than bars left out, none would
        // remain, so nothing is added.
        if (gaps >= range.leftOut)
            add(kind, name, term, range.layers * (gaps + 1 - range.leftOut), length);
    }
}

void BarList::addSoMany(ITDRMainBar::Kind kind, const QString& name, const QString& text, Length length,
                        int count)
{
    for (const Term& term : read(name, text, true))
        add(kind, name, term, count, length);
}

void BarList::add(ITDRMainBar::Kind kind, const QString& name, const Term& term, int count, Length length)
{
    const double fixed = std::round(length.millimetres);
    QString formula = QString::number(fixed, 'f', 0);
    if (length.diameters > 0)
        formula += QStringLiteral("+%1*d").arg(length.diameters);
    // The length is worked out from the same rounded part that the formula shows: 2000 and 35
    // diameters of 22 give "2000+35*d" and 2770.
    m_bars.push_back({kind, name, term.level, term.diameter, count,
                      std::round(fixed + length.diameters * term.diameter), term.spacing, formula, m_course});
}

HXVResult BarList::store(ITDRProject& project, const IHXVElementDrawObj* object) const
{
    if (!m_result)
        return m_result;
    // Both kinds are written even when one has no bars, so that earlier bars of that kind do not
    // stay.
    for (const ITDRMainBar::Kind kind : {ITDRMainBar::Longitudinal, ITDRMainBar::Hoop}) {
        std::vector<ITDRMainBar> bars;
        std::copy_if(m_bars.begin(), m_bars.end(), std::back_inserter(bars),
                     [kind](const ITDRMainBar& bar) { return bar.kind == kind; });
        project.barCommandModel()->setBars(object->id(), kind, bars);
    }
    return m_result;
}

} // namespace host
