#pragma once

// The business operations behind the column queries. Docs/column-queries.md has the rules.

#include "host/TDRClassifyData.h"
#include "host/TDRColumnModel.h"

#include <QMap>

enum class TDRColumnConnectType { PartlyConnected, FullyCapped, FullyConnected, PartlyDowelled, NewlyRooted };

enum class TDRColumnStateCopyErrorType {
    SourceNotMarked,
    TargetLocked,
    OtherFloor,
    BarsDiffer,
    UpperBarsDiffer,
    LowerBarsDiffer,
    NeighbourLocked,
    Success,
};

struct TDRColumnStraightBarConnectStateOperation
{
    using Columns = QList<IHXVElementDrawObj*>;

    /// Each column is under exactly one state, in the given order.
    static QMap<TDRColumnConnectType, Columns> sortTypeForColumn(const Columns& columns);
    /// Whether the bars of both, and those above and below them, lie alike. Marks and locks do not count.
    static bool checkCouldCopyState(const IHXVElementDrawObj* a, const IHXVElementDrawObj* b);
    /// A refused copy changes nothing.
    static TDRColumnStateCopyErrorType copyColumnState(const IHXVElementDrawObj* source,
                                                       const IHXVElementDrawObj* target);
    static QString buildErrorMessage(const std::set<TDRColumnStateCopyErrorType>& reasons);
};

/// The tile of those bars of one column that are in one diameter-change class.
class TDRColumnDiamChangeData : public TDRClassifyItemData
{
public:
    QList<qint64> m_barIds;
    /// Whether the bars go on into the floor above, so that there is a diameter to choose.
    bool m_bConnectedUp = false;
};

struct TDRColumnStraightBarDiamChangeOperation
{
    /// New groups of TDRColumnDiamChangeData, which the caller owns.
    static std::vector<TDRClassifyGroupData*> buildDataSource(const std::vector<ITDRColumnStraightBar*>& bars,
                                                              IHXVService* service);
    /// Bars that get thicker come first, then those that get thinner, stay, and end.
    static void sortDataSource(std::vector<TDRClassifyGroupData*>& groups);

    /// The sections' diameters below, on this floor and above, with 0 for no bar. Empty when the row has no
    /// tile, or the tile no bars.
    static std::vector<double> getDiamVector(const TDRClassifyGroupData* group, int row);
    /// Passes over a locked column.
    static void useFloorDiam(TDRColumnDiamChangeData* tile, TDRDiamDiffMode mode, IHXVService* service);
    static void updateColumnData(TDRColumnDiamChangeData* tile, IHXVService* service);

    /// One or two characters, and a "!" when the type is not the one that the settings give.
    static QString jointTypeToStr(TRBQJointType type, bool differsFromDefault);
};
