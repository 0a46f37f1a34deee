/*
 * Runs a test over a set of beams and, if some fail, shows one warning with their number and
 * names. Both checks return true when nothing is at fault, which includes an empty set, and false
 * once the warning has been shown.
 */
#include "Host/rebar/members/MemberBars.h"
#include "host/HXVControls.h"
#include "host/HXVWidgets.h"
#include "host/TDRBeamOperations.h"

namespace {

constexpr int kMostNamesShown = 10;

/// `finding` has %1 for the number of beams at fault, and %2 for their names.
template <class IsAtFault>
bool checkBeams(const TDRBeams& beams, IsAtFault isAtFault, const QString& finding)
{
    QStringList names;
    for (IHXVElementDrawObj* beam : beams) {
        if (isAtFault(beam->firstOwner()))
            names << beam->element()->name();
    }
    if (names.isEmpty())
        return true;

    // Counted before duplicates go: three beams at fault named A, A and B are reported as 3 beams
    // with the names A and B.
    const int count = names.size();
    names.removeDuplicates();
    if (names.size() > kMostNamesShown)
        names = names.mid(0, kMostNamesShown) << "……";
    HXVMessageBox::warning(g_pMainWindow, "同名梁校核",
                           finding.arg(QString::number(count), names.join("、")));
    return false;
}

} // namespace

bool TDRBeamModelCommon::beamCheckEmptySpan(const TDRBeams& beams)
{
    return checkBeams(
        beams, [](IHXVElementDrawObj* beam) { return !host::spansOf(beam); }, "有%1道梁的梁跨数据已损坏：%2");
}

bool TDRBeamModelCommon::beamCheckEmptyCalcResult(const TDRBeams& beams, ITDRProject* project)
{
    return checkBeams(
        beams, [=](IHXVElementDrawObj* beam) { return project->barCommandModel()->bars(beam->id()).empty(); },
        "有%1道梁没有计算结果，请先汇总计算：%2");
}
