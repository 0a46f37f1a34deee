/*
 * Turns members with their bars into a drawing in pixels and into plain text. paint makes a Scale
 * that maps heights to rows, lays the members out from left to right, and paints in layers:
 * bodies, bands, level lines, then titles and bars. width adds up the same member widths as paint,
 * so a canvas of that width holds them all. The labels of the bars are built in one place and
 * serve both the drawing and text().
 */
#include "BarElevation.h"

#include "Host/rebar/members/MemberBars.h"

#include <QPainter>

namespace host {
namespace {

// In pixels.
constexpr int kLabelsWidth = 130;
constexpr int kBarPitch = 34;
constexpr int kNarrowestMember = 96;
constexpr int kMemberGap = 16;
constexpr int kTitleHeight = 44;
constexpr int kBottomMargin = 24;
constexpr int kBendLength = 14;

constexpr QRgb kMemberColour = 0xeef3f9;
constexpr QRgb kBandColour = 0xdfe3e8;
constexpr QRgb kLineColour = 0x8a94a3;
constexpr QRgb kTextColour = 0x2b313a;
constexpr QRgb kBarColour = 0xc92a2a;

int widthOf(const BarElevation::Member& member)
{
    // Three bars take 3 * 34 + 14 = 116 pixels; one bar would take 48 and is raised to 96.
    return std::max(int(member.bars.size()) * kBarPitch + kBendLength, kNarrowestMember);
}

QString labelOf(const ITDRMainBar& bar)
{
    return QStringLiteral("%1 %2%3 L=%4")
        .arg(bar.name, QString::number(bar.count), barSpecification(bar), QString::number(bar.length));
}

/// Heights as pixel rows.
struct Scale
{
    Scale(const BarElevation& elevation, int pixels)
    {
        const auto include = [this](double height) {
            lowest = std::min(lowest, height);
            highest = std::max(highest, height);
        };
        for (const BarElevation::Level& level : elevation.levels)
            include(level.height);
        for (const BarElevation::Member& member : elevation.members) {
            for (const ITDRMainBar& bar : member.bars) {
                include(bar.course.from);
                include(bar.course.to);
            }
        }
        factor = (pixels - kTitleHeight - kBottomMargin) / (highest - lowest);
    }

    // Heights grow upwards and rows downwards. With heights from 0 to 3000 in 368 pixels the
    // factor is 0.1, so 3000 falls on row 44 and 0 on row 344.
    double operator()(double height) const { return kTitleHeight + (highest - height) * factor; }

    // Starting at 0 and 1 keeps the difference at 1 or more, so the factor never divides by zero,
    // even without levels and bars.
    double lowest = 0;
    double highest = 1;
    double factor;
};

void paintBar(QPainter& painter, const ITDRMainBar& bar, double x, const Scale& y)
{
    const QPointF start(x, y(bar.course.from));
    const QPointF end(x, y(bar.course.to));
    const QPointF bend(kBendLength, 0);
    painter.setPen(QPen(QColor(kBarColour), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // A straight end repeats its point instead of adding a bend, which draws nothing more.
    painter.drawPolyline(QPolygonF({bar.course.startBend > 0 ? start + bend : start, start, end,
                                    bar.course.endBend > 0 ? end + bend : end}));

    const QString label = labelOf(bar);
    const double length = painter.fontMetrics().horizontalAdvance(label);
    // Centred on the bar, but moved up where the label's lower end would pass the lowest height.
    // With that height on row 344 and a label of 100 pixels, the middle is at row 294 or above.
    const double middle = std::min((start.y() + end.y()) / 2, y(y.lowest) - length / 2);
    painter.setPen(QColor(kTextColour));
    painter.save();
    painter.translate(x - 5, middle);
    painter.rotate(-90);
    painter.drawText(QPointF(-length / 2, 0), label);
    painter.restore();
}

} // namespace

QString barSpecification(const ITDRMainBar& bar)
{
    // Level 3 picks the C; level 0 or less asks for position -1 and gets no letter.
    return QStringLiteral("ABCDE").mid(std::max(bar.level, 0) - 1, 1) + QString::number(bar.diameter)
           + (bar.spacing.isEmpty() ? QString() : '@' + bar.spacing);
}

QString memberTitle(IHXVElementDrawObj* object)
{
    return memberTitle(object->element()->name(), object->properties()->stringValue(u"CodeNumber"));
}

QString memberTitle(const QString& name, const QString& number)
{
    return number.isEmpty() ? name : QStringLiteral("%1（%2）").arg(name, number);
}

int BarElevation::width() const
{
    int pixels = kLabelsWidth;
    for (const Member& member : members)
        pixels += widthOf(member) + kMemberGap;
    return pixels;
}

void BarElevation::paint(QPainter& painter, QSize size) const
{
    const Scale y(*this, size.height());
    // The higher end has the smaller row, so the top of the rectangle comes from `to`.
    const auto span = [&](double left, double width, double from, double to) {
        return QRectF(left, y(to), width, y(from) - y(to));
    };

    std::vector<QRectF> bodies;
    for (const Member& member : members) {
        const double left = bodies.empty() ? kLabelsWidth : bodies.back().right() + kMemberGap;
        bodies.push_back(span(left, widthOf(member), y.lowest, y.highest));
        painter.fillRect(bodies.back(), QColor(kMemberColour));
    }
    for (const Band& band : bands)
        painter.fillRect(span(kLabelsWidth - kMemberGap, size.width(), band.from, band.to),
                         QColor(kBandColour));
    for (const Level& level : levels) {
        const int row = qRound(y(level.height));
        painter.setPen(QPen(QColor(kLineColour), 1, Qt::DashLine));
        painter.drawLine(8, row, size.width(), row);
        painter.setPen(QColor(kTextColour));
        // Clear of the line by its lowest stroke, not only by its baseline: Chinese glyphs reach below it.
        painter.drawText(8, row - 3 - painter.fontMetrics().descent(), level.label);
    }

    for (size_t i = 0; i < members.size(); ++i) {
        const QRectF& body = bodies[i];
        const std::vector<ITDRMainBar>& bars = members[i].bars;
        painter.setPen(QColor(kTextColour));
        painter.drawText(QRectF(body.left(), 0, body.width(), kTitleHeight), Qt::AlignCenter,
                         members[i].title);
        if (bars.empty())
            painter.drawText(body, Qt::AlignCenter, "尚未计算");
        // Two bars stand 13.6 pixels left and 20.4 right of the middle, before rounding. The 0.6
        // moves them 3.4 pixels to the right of an even spread, away from their labels on the
        // left.
        for (size_t n = 0; n < bars.size(); ++n)
            paintBar(painter, bars[n],
                     std::round(body.center().x() + (n + 0.6 - bars.size() / 2.0) * kBarPitch), y);
    }
}

QString BarElevation::text() const
{
    QStringList lines;
    for (const Member& member : members) {
        QStringList parts{member.title};
        for (const ITDRMainBar& bar : member.bars)
            parts << labelOf(bar);
        lines << parts.join("; ");
    }
    return lines.join('\n');
}

std::vector<BarElevation::Level> supportsOf(IHXVElementDrawObj* beam)
{
    std::vector<BarElevation::Level> levels{{0, "支座1"}};
    // Spans of 6000 and 4500 give supports at 0, 6000 and 10500. Without spans only the first
    // support is returned.
    for (const TRBQBeamSpan& span : spansOf(beam).value_or(TRBQBeamSpans()))
        levels.push_back(
            {levels.back().height + span.length, QStringLiteral("支座%1").arg(levels.size() + 1)});
    return levels;
}

} // namespace host
