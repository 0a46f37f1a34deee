#pragma once

#include "host/HXVService.h"
#include "host/TDRClassifyData.h"

/// The orders of column tiles and of columns. Each comparator is a strict weak ordering.
class TDRColumnDataSort
{
public:
    explicit TDRColumnDataSort(IHXVService* service)
        : m_pService(service)
    {
    }

    // In both orders the tiles of deleted columns come last, by their stored names.
    /// By type, name and number.
    bool compareByName(TDRClassifyItemData* a, TDRClassifyItemData* b) const;
    /// By number, type and name.
    bool compareByNumber(TDRClassifyItemData* a, TDRClassifyItemData* b) const;

    static bool compareEdoByName(IHXVElementDrawObj* a, IHXVElementDrawObj* b);
    static bool compareType(IHXVElementDrawObj* a, IHXVElementDrawObj* b);
    static bool isSameType(IHXVElementDrawObj* a, IHXVElementDrawObj* b);
    /// Negative, zero or positive: numbers by value, then other texts, then the unnumbered.
    static int compareCodeNumber(IHXVElementDrawObj* a, IHXVElementDrawObj* b);
    /// -1, 0 or 1. An `eps` of 0 stands for a tolerance relative to `a`.
    static int compareDouble(double a, double b, double eps);
    static QString extractCodeNumber(IHXVElementDrawObj* edo);

private:
    using EdoOrder = bool (*)(IHXVElementDrawObj*, IHXVElementDrawObj*);

    bool compareTiles(const TDRClassifyItemData* a, const TDRClassifyItemData* b, EdoOrder before) const;

    IHXVService* m_pService;
};
