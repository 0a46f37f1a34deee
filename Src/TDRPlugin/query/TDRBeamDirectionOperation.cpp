/*
 * Reverses a beam in three stages: the spans are read and turned, the marks are moved, and then
 * the object itself is reversed and the spans saved to it. Everything that can refuse comes first.
 */
#include "TDRBeamDirectionOperation.h"

#include "common/SplitNumber.h"
#include "host/CVKBeamPlan.h"
#include "host/HXVWidgets.h"
#include "host/ViewManager.h"

namespace {

void moveMarks(IHXVElementDrawObj* first, IHXVElementDrawObj* last)
{
    IHXVProperties* from = first->properties();
    IHXVProperties* to = last->properties();
    SplitNumber::of(first).writeTo(last);
    // A null number is left alone, as copying it would store an empty string instead.
    if (!first->record().isDataNull(SplitNumber::kWhole))
        to->setString(SplitNumber::kWhole, from->stringValue(SplitNumber::kWhole), Notify);
    SplitNumber::clear(first);

    for (const QStringView mark : {QStringView(u"Checked"), QStringView(u"BeamCalcResultChecked")}) {
        to->setBool(mark, from->boolValue(mark), Notify);
        from->setBool(mark, false, Notify);
    }
}

} // namespace

bool TDRBeamDirectionOperation::reverseBeam(IHXVElementDrawObj* beam) const
{
    const std::unique_ptr<RBQBeamSpans> spans = CVKBeamPlanService().getBeamSpans(beam);
    if (!spans || !spans->changeFirstSpan())
        return false;
    // With a single object both ends are the same, and moveMarks would clear the marks it had just
    // written.
    if (beam->firstOwner() != beam->lastOwner())
        moveMarks(beam->firstOwner(), beam->lastOwner());

    RBQEdoReverseRule().reverseEdo(beam);
    // The reversal changes which object comes first, and the spans belong to that one.
    beam = beam->firstOwner();
    CVKBeamPlanService().saveBeamSpans(beam, spans.get());
    CVKBeamPolyLineEntity axis;
    axis.buildPolyLine(beam);
    hanging::modifySwapSpan(axis.Perimeter(), beam);

    if (HXVModelViewer* view = g_pHXVMainForm ? g_pHXVMainForm->modelViewer() : nullptr)
        view->viewer()->Scene()->SetDirty();
    return true;
}
