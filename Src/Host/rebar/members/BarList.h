#pragma once

#include "host/TDRModel.h"

namespace host {

/// Collects the bars of one member from the texts that specify them, such as "2C22+2C20" or "C8@100/200".
/// An empty text specifies none.
class BarList
{
public:
    /// How long a bar is: a fixed part, and so many diameters for its anchorages, laps and hooks.
    struct Length
    {
        double millimetres;
        double diameters;
    };

    /// Where spaced bars are laid.
    struct Range
    {
        double length;
        int layers = 1;
        double denseEnds = 0; ///< at each end, this much takes the first of two spacings
        int leftOut = 0;      ///< of each layer
    };

    /// Where the bars run that are added from now on.
    void setCourse(const ITDRMainBar::Course& course) { m_course = course; }

    void addCounted(const QString& name, const QString& text, Length length);
    void addSpaced(ITDRMainBar::Kind kind, const QString& name, const QString& text, Length length,
                   Range range);

    /// So many of the bars that a spaced text specifies, wherever they lie.
    void addSoMany(ITDRMainBar::Kind kind, const QString& name, const QString& text, Length length,
                   int count);

    const std::vector<ITDRMainBar>& bars() const { return m_bars; }
    /// A failure when a text could not be read.
    const HXVResult& result() const { return m_result; }
    /// Replaces the object's bars. It fails, and leaves them, when a text could not be read.
    HXVResult store(ITDRProject& project, const IHXVElementDrawObj* object) const;

private:
    struct Term;

    std::vector<Term> read(const QString& name, const QString& text, bool spaced);
    void add(ITDRMainBar::Kind kind, const QString& name, const Term& term, int count, Length length);

    std::vector<ITDRMainBar> m_bars;
    ITDRMainBar::Course m_course;
    HXVResult m_result = HXVResult::success();
};

} // namespace host
