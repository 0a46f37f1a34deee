#include "TDRColumnDataSort.h"

#include "common/SplitNumber.h"
#include "host/TDRBusinessOper.h"

#include <cmath>

namespace {

int typeOf(IHXVElementDrawObj* edo)
{
    return edo->properties()->intValue(u"Type");
}

int compareNames(const IHXVElementDrawObj* a, const IHXVElementDrawObj* b)
{
    return TDRStrCompareOperation::strCompare(a->element()->name(), b->element()->name());
}

bool compareEdoByNumber(IHXVElementDrawObj* a, IHXVElementDrawObj* b)
{
    if (const int order = TDRColumnDataSort::compareCodeNumber(a, b); order != 0)
        return order < 0;
    return TDRColumnDataSort::isSameType(a, b) ? compareNames(a, b) < 0
                                               : TDRColumnDataSort::compareType(a, b);
}

} // namespace

bool TDRColumnDataSort::compareByName(TDRClassifyItemData* a, TDRClassifyItemData* b) const
{
    return compareTiles(a, b, compareEdoByName);
}

bool TDRColumnDataSort::compareByNumber(TDRClassifyItemData* a, TDRClassifyItemData* b) const
{
    return compareTiles(a, b, compareEdoByNumber);
}

bool TDRColumnDataSort::compareTiles(const TDRClassifyItemData* a, const TDRClassifyItemData* b,
                                     EdoOrder before) const
{
    const IHXVDrawObjManager* objects = m_pService->model()->drawObjManager();
    IHXVElementDrawObj* edoA = objects->findById(a->edoId());
    IHXVElementDrawObj* edoB = objects->findById(b->edoId());
    if (edoA && edoB)
        return before(edoA, edoB);
    if (edoA || edoB)
        return edoA != nullptr;
    return TDRStrCompareOperation::strCompare(a->edoName(), b->edoName()) < 0;
}

bool TDRColumnDataSort::compareEdoByName(IHXVElementDrawObj* a, IHXVElementDrawObj* b)
{
    if (!isSameType(a, b))
        return compareType(a, b);
    const int order = compareNames(a, b);
    return (order != 0 ? order : compareCodeNumber(a, b)) < 0;
}

bool TDRColumnDataSort::compareType(IHXVElementDrawObj* a, IHXVElementDrawObj* b)
{
    return typeOf(a) < typeOf(b);
}

bool TDRColumnDataSort::isSameType(IHXVElementDrawObj* a, IHXVElementDrawObj* b)
{
    return typeOf(a) == typeOf(b);
}

int TDRColumnDataSort::compareCodeNumber(IHXVElementDrawObj* a, IHXVElementDrawObj* b)
{
    const bool aIsUnnumbered = a->properties()->stringValue(SplitNumber::kWhole).isEmpty();
    const bool bIsUnnumbered = b->properties()->stringValue(SplitNumber::kWhole).isEmpty();
    if (aIsUnnumbered || bIsUnnumbered)
        return aIsUnnumbered - bIsUnnumbered;

    // Only the number parts count, even for equal wholes: those can be split differently, and calling them
    // equal would let a third number lie between two equal ones.
    const QString numberA = extractCodeNumber(a);
    const QString numberB = extractCodeNumber(b);
    const bool aIsNumeric = TDRStrCompareOperation::isNum(numberA);
    const bool bIsNumeric = TDRStrCompareOperation::isNum(numberB);
    if (aIsNumeric != bIsNumeric)
        return aIsNumeric ? -1 : 1;
    return aIsNumeric ? compareDouble(numberA.toInt(), numberB.toInt(), 0.0) : numberA.compare(numberB);
}

int TDRColumnDataSort::compareDouble(double a, double b, double eps)
{
    constexpr double kResolution = 1e-12;
    const double tolerance = eps != 0.0 ? eps : std::max(kResolution, std::abs(a * kResolution));
    if (std::abs(a - b) <= tolerance)
        return 0;
    return a > b ? 1 : -1;
}

QString TDRColumnDataSort::extractCodeNumber(IHXVElementDrawObj* edo)
{
    return SplitNumber::numberPartOf(edo);
}
