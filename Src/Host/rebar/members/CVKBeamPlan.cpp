/*
 * Works on chains of beam objects, linked by nextOwner from the first one. It measures their
 * lines, loads and saves their spans, and turns their direction round. The spans are stored in the
 * first object alone, so saving them looks up the first object anew, and the order of spans and of
 * objects has to be reversed alike.
 */
#include "host/CVKBeamPlan.h"

#include "Host/model/ModelBuilder.h"
#include "MemberBars.h"

namespace {

constexpr QStringView kSpans = u"BeamSpans";

QList<IHXVElementDrawObj*> chainOf(IHXVElementDrawObj* beam)
{
    QList<IHXVElementDrawObj*> chain;
    // Starting from the first object gives the same list whichever object of the chain is passed
    // in.
    for (beam = beam->firstOwner(); beam; beam = beam->nextOwner())
        chain << beam;
    return chain;
}

} // namespace

void CVKBeamPolyLineEntity::buildPolyLine(IHXVElementDrawObj* beam)
{
    m_edges.clear();
    for (const IHXVElementDrawObj* object : chainOf(beam))
        m_edges << object->shape()->line();
}

double CVKBeamPolyLineEntity::Perimeter() const
{
    double length = 0;
    for (const QLineF& edge : m_edges)
        length += edge.length();
    return length;
}

bool RBQBeamSpans::changeFirstSpan()
{
    if (m_isFixed)
        return false;
    TRBQBeamSpans reversed;
    for (int i = m_spans.getCount() - 1; i >= 0; --i) {
        TRBQBeamSpan span = m_spans.getItems(i);
        // Seen from the other end, a span's start support is its end support, so reversing the
        // order of the spans alone would leave the support bars on the wrong sides.
        std::swap(span.startSupportBars, span.endSupportBars);
        reversed.add(span);
    }
    m_spans = reversed;
    return true;
}

std::unique_ptr<RBQBeamSpans> CVKBeamPlanService::getBeamSpans(IHXVElementDrawObj* beam) const
{
    const std::optional<TRBQBeamSpans> spans = host::spansOf(beam);
    // Spans of a locked or unidentified beam are fixed, and changeFirstSpan then refuses to turn
    // them.
    const bool isFixed = beam->isLocked() || !beam->properties()->boolValue(u"Identified");
    return spans ? std::make_unique<RBQBeamSpans>(*spans, isFixed) : nullptr;
}

void CVKBeamPlanService::saveBeamSpans(IHXVElementDrawObj* beam, const RBQBeamSpans* spans) const
{
    const QList<IHXVElementDrawObj*> chain = chainOf(beam);
    // The other objects get an empty value, so one that used to be first keeps no outdated spans.
    for (const IHXVElementDrawObj* object : chain)
        object->record().setValue(kSpans,
                                  object == chain.first() ? spans->spans().saveToStream() : QVariant());
}

void RBQEdoReverseRule::reverseEdo(IHXVElementDrawObj* beam) const
{
    // The list is complete before the objects are chained anew, since chainOf follows the very
    // links that this changes.
    QList<IHXVElementDrawObj*> chain = chainOf(beam);
    std::reverse(chain.begin(), chain.end());
    host::ModelBuilder::chain(chain);
    // Each line is turned as well, so that it still ends where the next begins: A-B, B-C becomes
    // C-B, B-A.
    for (const IHXVElementDrawObj* object : qAsConst(chain)) {
        const QLineF line = object->shape()->line();
        object->record()
            .masterRecord(u"ShapeID")
            .setStream(u"Line", vtx::toStream(QLineF(line.p2(), line.p1())));
    }
}

void hanging::modifySwapSpan(double length, IHXVElementDrawObj* beam)
{
    constexpr QStringView kPosition = u"PureHangingPos";
    // The chain has already been reversed here, so its former first object is now the last.
    const IHXVProperties* formerFirst = beam->lastOwner()->properties();
    if (length <= 0 || formerFirst->stringValue(u"SpanCount").compare("0A", Qt::CaseInsensitive) != 0)
        return;
    // The position is read once, before the loop overwrites it, so the whole chain gets the same
    // value. 0 becomes 1, and anything else becomes 0.
    const int position = formerFirst->intValue(kPosition) == 0 ? 1 : 0;
    for (IHXVElementDrawObj* object : chainOf(beam))
        object->properties()->setInt(kPosition, position, Notify);
}
