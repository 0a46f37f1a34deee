#pragma once

// Comparing beams of one name, and copying from one to another; see Docs/beam-checks.md. Any object of a
// chain stands for the whole beam.

#include "host/PositionOrderings.h"
#include "host/TDRModel.h"

#include <map>
#include <set>

using TDRBeams = std::vector<IHXVElementDrawObj*>;

/// The codes between these belong to kinds of beam that only a full host has.
enum class TBeamType {
    Unknown = -1,
    Frame = 0,
    Secondary = 2,
    FoundationMain = 7,
    FoundationSecondary = 8,
    Cap = 9,
};

enum class TDRBeamCheckErrorType { Success = 0, TargetLocked, SpansDamaged, SupportsDiffer, NoResult };

struct TDRBeamCheckOperation
{
    /// Beams with equal supports, in classes of equal in-situ annotations.
    using SupportClass = std::vector<TDRBeams>;

    /// The keys are "name|span count", or the bare name of a beam that states no count.
    static std::map<QString, TDRBeams> classifyBeams(const TDRBeams& beams);
    /// A beam whose spans are damaged is in a class of its own.
    static std::vector<SupportClass> splitBeams(const TDRBeams& beams);
    /// The number of in-situ annotations.
    static int collectYWBZCount(IHXVElementDrawObj* beam);
    static TBeamType getBeamType(qint64 edoId, const IHXVService* service);

    /// Copies the in-situ annotations. A refusal changes nothing.
    static TDRBeamCheckErrorType copyBeamState(IHXVElementDrawObj* source, IHXVElementDrawObj* target,
                                               IHXVService* service);
    /// Copies the calculated bars. A refusal changes nothing.
    static TDRBeamCheckErrorType copyBeamCalcResult(IHXVElementDrawObj* source, IHXVElementDrawObj* target,
                                                    IHXVService* service);
    /// Each reason on a new line.
    static QString buildErrorMessage(const std::set<TDRBeamCheckErrorType>& errors);
};

/// What beams are sorted by, read once for each instead of in every comparison.
struct TDRBeamSortKey
{
    explicit TDRBeamSortKey(IHXVElementDrawObj* beam)
        : beam(beam)
        , number(beam->properties()->stringValue(u"CodeNumber"))
        , place(TDRBeamDataSort::placeOther(beam))
    {
    }

    IHXVElementDrawObj* beam;
    QString number;
    TDRBeamDataSort::Place place;
};

struct TDRClassifyItemDataSort
{
    /// By the natural order of the beams' numbers: negative, zero or positive.
    static int compareBeamNumber(IHXVElementDrawObj* a, IHXVElementDrawObj* b);
    /// By number, and then by position.
    static bool compareEdoByBarNum(const TDRBeamSortKey& a, const TDRBeamSortKey& b);
};

struct TDRBeamModelCommon
{
    /// 0 for a text without digits, and the largest int for a number beyond it.
    static int findFirstNumberOfString(const QString& text);

    // Both answer true when all is well, and otherwise tell the user which beams are at fault.
    static bool beamCheckEmptySpan(const TDRBeams& beams);
    static bool beamCheckEmptyCalcResult(const TDRBeams& beams, ITDRProject* project);
};
