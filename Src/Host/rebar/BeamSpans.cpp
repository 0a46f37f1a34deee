/*
 * Writes beam spans to a binary stream and reads them back: a format number and a count, then for
 * each span its length and five bar texts. Both directions take the texts from annotationsOf(), so
 * its order is part of the format.
 */
#include "host/BeamSpans.h"

#include <QDataStream>

#include <array>
#include <cmath>

namespace {

constexpr quint32 kFormat = 1;

/// In the order of the stream.
template <class Span>
auto annotationsOf(Span& span)
{
    using Info = decltype(&span.hoopBar);
    // For a const span Info is a pointer to const, so the same function serves writing and
    // reading.
    return std::array<Info, 5>{&span.startSupportBars, &span.endSupportBars, &span.bottomBars, &span.hoopBar,
                               &span.customHoopBars};
}

} // namespace

bool TRBQBeamSpans::loadFromStream(const QByteArray& stream)
{
    // An empty stream means no spans and is valid. After a failure the spans read so far remain,
    // so callers have to go by the result.
    m_spans.clear();
    if (stream.isEmpty())
        return true;

    QDataStream in(stream);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 format = 0;
    quint32 count = 0;
    in >> format >> count;
    if (in.status() != QDataStream::Ok || format != kFormat)
        return false;

    while (m_spans.size() < count) {
        TRBQBeamSpan span;
        in >> span.length;
        for (TBaseBarInfo* annotation : annotationsOf(span)) {
            QString text;
            in >> text;
            annotation->setAsString(text);
        }
        // Checked in every round, so a count larger than the stream can fill ends the loop at the
        // first incomplete span.
        if (in.status() != QDataStream::Ok || !std::isfinite(span.length) || span.length < 0)
            return false;
        add(span);
    }
    return in.atEnd();
}

QByteArray TRBQBeamSpans::saveToStream() const
{
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << kFormat << quint32(m_spans.size());
    for (const TRBQBeamSpan& span : m_spans) {
        out << span.length;
        // A null text and an empty one would be written differently.
        for (const TBaseBarInfo* annotation : annotationsOf(span))
            out << (annotation->isEmpty() ? QString() : annotation->getAsString());
    }
    return stream;
}
