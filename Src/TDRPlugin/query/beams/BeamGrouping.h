#pragma once

// Which beams a same-name check takes, and in which order it shows them.

#include "host/TDRBeamOperations.h"

class TDRClassifyGroupData;
class TDREdoMergeService;

/// The beams of one name, in classes on two levels. They agree when there is one class on each.
using BeamClasses = std::vector<TDRBeamCheckOperation::SupportClass>;

/// Foundation beams in their context, and otherwise beams.
int beamTypeInContext(const IHXVService* service);

/// The first object of each chain, once, in the order given.
TDRBeams firstOwnersOf(const QList<IHXVElementDrawObj*>& objects);
/// The objects of that type on the floor of the first beam that share a name with one of the beams.
QList<IHXVElementDrawObj*> namesakesOf(const TDRBeams& beams, int elementType, const IHXVService* service);
/// Replaces the list by the whole beams among the namesakes.
void expandSameNameEdos(TDRBeams& beams, const IHXVService* service);

/// Classes of equal calculation results, by the numbers of their beams and then by position.
std::vector<TDRBeams> splitByResult(TDRBeams beams, const TDREdoMergeService& merger);
/// The most annotated classes first, then by number, then the larger. Empty classes are dropped.
void sortSplitClasses(BeamClasses& classes);

/// What decides between two groups of one type of beam.
enum class GroupOrder {
    ByNumberThenSpans, ///< the number in the name, and the text of the span count
    ByNameThenSpans,   ///< the same, but names that differ stay apart, and span counts go by their number
};
void sortGroups(std::vector<TDRClassifyGroupData*>& groups, GroupOrder order);
