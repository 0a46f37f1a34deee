#pragma once

#include "host/TDRModel.h"

class QPainter;

namespace host {

/// The grade and the diameter, with the spacing if there is one: "C22", "C8@100/200".
QString barSpecification(const ITDRMainBar& bar);
/// The name, with the number if there is one: "KL1（KL-3）".
QString memberTitle(IHXVElementDrawObj* object);
QString memberTitle(const QString& name, const QString& number);

/// Upright members side by side, each with its bars drawn along their courses.
struct BarElevation
{
    /// A line across the whole drawing, so far above the start of the members.
    struct Level
    {
        double height;
        QString label;
    };
    /// Concrete that the members pass through.
    struct Band
    {
        double from;
        double to;
    };
    struct Member
    {
        QString title;
        std::vector<ITDRMainBar> bars;
    };

    /// In pixels.
    int width() const;
    void paint(QPainter& painter, QSize size) const;
    /// The titles and the labels of the bars, a line to each member.
    QString text() const;

    std::vector<Level> levels;
    std::vector<Band> bands;
    std::vector<Member> members;
};

/// The supports at the ends of the spans of a beam's chain: "支座1", "支座2", ...
std::vector<BarElevation::Level> supportsOf(IHXVElementDrawObj* beam);

} // namespace host
