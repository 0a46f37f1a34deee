/*
 * Derives data from drawn objects and stores it as streams in their records: the spans of a beam,
 * and a bar curve shifted by its left label.
 */
#include "host/CVKDerivedData.h"

#include "host/HXVGeometry.h"
#include "members/MemberBars.h"

std::shared_ptr<TPolyBeamEDO> TPolyBeamEDO::createPolyBeamPtr(IHXVElementDrawObj* object)
{
    // Only the first owner can stand for the beam; any other object gives null.
    if (!isBeamElementType(object) || object != object->firstOwner())
        return nullptr;
    auto beam = std::make_shared<TPolyBeamEDO>();
    beam->m_first = object;
    return beam;
}

bool BuildBeamSpans(TPolyBeamEDO* beam)
{
    // Without spans the stream stored earlier is left as it was.
    const std::optional<TRBQBeamSpans> spans = host::spansOf(beam->firstObject());
    if (spans)
        beam->firstObject()->record().setStream(u"BeamSpans", spans->saveToStream());
    return spans.has_value();
}

void TDRBoardLadenBarInfo::recalcNegReinfCurveOffset(IHXVModel*, IHXVElementDrawObj* bars)
{
    std::optional<vtx::CCurve2d> curve = vtx::CCurve2d::fromStream(bars->record().getStream(u"CurveData"));
    if (!curve || curve->Type() == vtx::CCurve2d::Arc)
        return;
    const QPointF start = curve->StartPoint();
    const double leftLabel = bars->properties()->doubleValue(u"LeftLabel");
    // The range keeps its length but starts earlier by the label: length 1000 and label 200 give
    // -200 to 800. The translation then puts the start point back where it was.
    curve->SetRange(-leftLabel, curve->Length() - leftLabel);
    curve->Translate(start - curve->StartPoint());
    bars->record().setStream(u"CurveData", curve->toStream());
}
