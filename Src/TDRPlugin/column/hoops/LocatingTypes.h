#pragma once

// Where a column's locating hoops go depends on how it meets the column below it. A bar is "rooted" when it
// stands on a dowel instead of continuing one from below.

#include "host/HXVService.h"
#include "host/TDRClassifyData.h"

#include <QMap>

/// The rows of the type list. The first three are located in a variable section, the others in a foundation.
namespace LocatingType {
enum : int {
    ChangedSection,
    FullyConnected,
    PartlyConnected,
    RootedOnNoColumn,
    RootedChangedSection,
    RootedSameSection,
    None,
};

constexpr bool hasFoundation(int type)
{
    return type >= RootedOnNoColumn;
}
} // namespace LocatingType

/// Owns groups, and lists them the way that a card model wants them.
class CardGroups
{
public:
    TDRClassifyGroupData* add(TDRClassifyGroupData* group);
    std::vector<TDRClassifyGroupData*>& list() { return m_list; }

private:
    std::vector<std::unique_ptr<TDRClassifyGroupData>> m_owned;
    std::vector<TDRClassifyGroupData*> m_list;
};

using ColumnsByType = QMap<int, QList<IHXVElementDrawObj*>>;

/// One empty group for each type.
CardGroups createColumnTypes(IHXVService* service);
int columnTypeOf(IHXVElementDrawObj* column);
/// Every type has an entry. Columns of no type are left out.
ColumnsByType classifyColumns(const QList<IHXVElementDrawObj*>& columns);
void fillColumnTypes(const std::vector<TDRClassifyGroupData*>& types, const ColumnsByType& map);

/// One group for each pair of foundation thickness and bottom elevation, sorted.
CardGroups buildThicknessGroups(const TDRClassifyGroupData* type, IHXVService* service);
/// Thinner foundations first, and of these the higher.
bool compareThicknessGroups(const TDRClassifyGroupData* a, const TDRClassifyGroupData* b);
