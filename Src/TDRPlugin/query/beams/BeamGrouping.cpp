/*
 * Collects the beams to be compared, deals them into classes and puts classes and groups in
 * display order. A beam is represented throughout by the first object of its chain, so
 * firstOwnersOf follows any query that returns single parts. Sorting runs from the inside out,
 * since the place of a class depends on its first beam, and that is known only once its own beams
 * are in order.
 */
#include "BeamGrouping.h"

#include "host/TDRBusinessOper.h"
#include "host/TDRClassifyData.h"

#include <numeric>

namespace {

using SupportClass = TDRBeamCheckOperation::SupportClass;

/// The codes of TBeamType, in the order of their groups.
constexpr int kTypeOrder[] = {0, 1, 3, 4, 2, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kUnknownRank = -1;

// Gives the position of the type in kTypeOrder: type 3 has rank 2 and type 2 has rank 4. The first
// item speaks for the whole group. An empty group or an unlisted type gets -1 and so sorts before
// all others.
int rankOf(const TDRClassifyGroupData* group)
{
    if (group->items().empty())
        return kUnknownRank;
    const TBeamType type =
        TDRBeamCheckOperation::getBeamType(group->items().front()->edoId(), group->service());
    const auto found = std::find(std::begin(kTypeOrder), std::end(kTypeOrder), int(type));
    return found == std::end(kTypeOrder) ? kUnknownRank : int(found - std::begin(kTypeOrder));
}

int firstNumberOf(const QString& text)
{
    return TDRBeamModelCommon::findFirstNumberOfString(text);
}

// Compares the number inside the name before the text, so that with first numbers 2 and 10 "KL2"
// precedes "KL10", which plain text order would reverse.
bool beamComesBefore(const TDRBeamSortKey& a, const TDRBeamSortKey& b)
{
    if (a.number == b.number)
        return a.place < b.place;
    return std::pair(firstNumberOf(a.number), a.number) < std::pair(firstNumberOf(b.number), b.number);
}

void sortBeams(TDRBeams& beams, bool (*comesBefore)(const TDRBeamSortKey&, const TDRBeamSortKey&))
{
    // The keys are built once per beam, not anew for each comparison.
    std::vector<TDRBeamSortKey> keys(beams.begin(), beams.end());
    std::sort(keys.begin(), keys.end(), comesBefore);
    std::transform(keys.begin(), keys.end(), beams.begin(), std::mem_fn(&TDRBeamSortKey::beam));
}

/// A class as far as its place goes.
struct ClassSummary
{
    IHXVElementDrawObj* firstBeam;
    size_t beamCount;
};

ClassSummary summaryOf(const TDRBeams& beams)
{
    return {beams.front(), beams.size()};
}

ClassSummary summaryOf(const SupportClass& classes)
{
    return {classes.front().front(),
            std::accumulate(classes.begin(), classes.end(), size_t(),
                            [](size_t sum, const TDRBeams& beams) { return sum + beams.size(); })};
}

bool classComesBefore(const ClassSummary& a, const ClassSummary& b)
{
    // Counts of 5 and 3 give a surplus of 2, and the first class leads. Only equal counts let the
    // number decide, and only equal numbers the size.
    if (const int surplus = TDRBeamCheckOperation::collectYWBZCount(a.firstBeam)
                            - TDRBeamCheckOperation::collectYWBZCount(b.firstBeam))
        return surplus > 0;
    const int order = TDRClassifyItemDataSort::compareBeamNumber(a.firstBeam, b.firstBeam);
    return order != 0 ? order < 0 : a.beamCount > b.beamCount;
}

template <class Class>
void sortClasses(std::vector<Class>& classes)
{
    // Empty classes must go before sorting, because summaryOf reads the front of each class.
    classes.erase(std::remove(classes.begin(), classes.end(), Class()), classes.end());
    std::stable_sort(classes.begin(), classes.end(), [](const Class& a, const Class& b) {
        return classComesBefore(summaryOf(a), summaryOf(b));
    });
}

} // namespace

int beamTypeInContext(const IHXVService* service)
{
    return service->state()->contextCode() == HostContext::FoundationBeam ? TElementType::FoundationBeam
                                                                          : TElementType::Beam;
}

TDRBeams firstOwnersOf(const QList<IHXVElementDrawObj*>& objects)
{
    TDRBeams beams;
    QSet<IHXVElementDrawObj*> taken;
    for (IHXVElementDrawObj* object : objects) {
        if (IHXVElementDrawObj* first = object->firstOwner(); !taken.contains(first)) {
            taken.insert(first);
            beams.push_back(first);
        }
    }
    return beams;
}

QList<IHXVElementDrawObj*> namesakesOf(const TDRBeams& beams, int elementType, const IHXVService* service)
{
    if (beams.empty())
        return {};
    QSet<QString> names;
    for (const IHXVElementDrawObj* beam : beams)
        names.insert(beam->element()->name());

    QList<IHXVElementDrawObj*> namesakes;
    for (IHXVElementDrawObj* object :
         service->model()->drawObjManager()->query(beams.front()->floorId(), elementType)) {
        if (names.contains(object->element()->name()))
            namesakes << object;
    }
    return namesakes;
}

void expandSameNameEdos(TDRBeams& beams, const IHXVService* service)
{
    beams = firstOwnersOf(namesakesOf(beams, beamTypeInContext(service), service));
}

std::vector<TDRBeams> splitByResult(TDRBeams beams, const TDREdoMergeService& merger)
{
    // Beams that are dealt out in order leave the classes in order too.
    sortBeams(beams, beamComesBefore);
    std::vector<TDRBeams> classes;
    // A beam is compared with the first member of each class only and joins the first class that
    // fits. If A, B and C come in order and only A and C can merge, the result is {A, C} and {B}.
    for (IHXVElementDrawObj* beam : beams) {
        const auto alike = std::find_if(classes.begin(), classes.end(), [&](const TDRBeams& candidate) {
            return merger.isCanMerge(beam, candidate.front(), kAnyFloor);
        });
        (alike == classes.end() ? classes.emplace_back() : *alike).push_back(beam);
    }
    return classes;
}

void sortSplitClasses(BeamClasses& classes)
{
    for (SupportClass& supportClass : classes) {
        for (TDRBeams& beams : supportClass)
            sortBeams(beams, TDRClassifyItemDataSort::compareEdoByBarNum);
        // The inner call may leave a support class with nothing in it, which the outer call then
        // drops.
        sortClasses(supportClass);
    }
    sortClasses(classes);
}

void sortGroups(std::vector<TDRClassifyGroupData*>& groups, GroupOrder order)
{
    // The fields are compared from left to right. By number, equal first numbers leave the span
    // text to decide, where "10" precedes "2"; by name, differing names are separated first and
    // spans then go by number, 2 before 10. The unused fields are given equal values so that they
    // never decide.
    const auto placeOf = [byName = order == GroupOrder::ByNameThenSpans](const TDRClassifyGroupData* group) {
        return std::tuple(rankOf(group), firstNumberOf(group->topLeft()),
                          byName ? group->topLeft() : QString(),
                          byName ? firstNumberOf(group->topRight()) : 0, group->topRight());
    };
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const auto* a, const auto* b) { return placeOf(a) < placeOf(b); });
}
