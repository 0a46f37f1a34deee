#pragma once

// The spans of a beam with their in-situ annotations. They are stored in the stream field "BeamSpans" of the
// first object of the beam's chain.

#include <QString>

#include <vector>

/// A bar specification as the user wrote it, such as "4C22" or "C8@100/200".
class TBaseBarInfo
{
public:
    TBaseBarInfo() = default;
    explicit TBaseBarInfo(const QString& text)
        : m_text(text)
    {
    }

    QString getAsString() const { return m_text; }
    void setAsString(const QString& text) { m_text = text; }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
};

/// Hoops of the user's own design. They are carried along, and not calculated.
struct TRBQCustomHoopBars : TBaseBarInfo
{
    using TBaseBarInfo::TBaseBarInfo;
};

/// One span, from support to support. Where an annotation is empty, the beam's own value holds.
struct TRBQBeamSpan
{
    double length = 0;
    TBaseBarInfo startSupportBars = {}; ///< on top, in addition to the through bars
    TBaseBarInfo endSupportBars = {};
    TBaseBarInfo bottomBars = {};
    TBaseBarInfo hoopBar = {};
    TRBQCustomHoopBars customHoopBars = {};
};

class TRBQBeamSpans
{
public:
    /// False unless the stream was read whole; the spans before the damage are kept. An empty stream is a
    /// beam without spans.
    bool loadFromStream(const QByteArray& stream);
    QByteArray saveToStream() const;

    int getCount() const { return int(m_spans.size()); }
    /// Counted from the start of the beam.
    TRBQBeamSpan& getItems(int index) { return m_spans[index]; }
    const TRBQBeamSpan& getItems(int index) const { return m_spans[index]; }
    void add(const TRBQBeamSpan& span) { m_spans.push_back(span); }

    auto begin() const { return m_spans.begin(); }
    auto end() const { return m_spans.end(); }

private:
    std::vector<TRBQBeamSpan> m_spans;
};
