#pragma once

// The product's business operations: comparing texts, and comparing calculated bars.

#include "host/TDRModel.h"

struct TDRStrCompareOperation
{
    /// Natural order, in which "KZ2" comes before "KZ10". Negative, zero or positive; zero only for equal
    /// texts.
    static int strCompare(const QString& a, const QString& b);
    /// Whether the text is digits, with or without a minus sign.
    static bool isNum(const QString& text);
    /// Takes the prefix and the suffix off an element number, where it has them.
    static void extractNumber(QString& code, const QString& pre, const QString& after);
};

struct TDRBarTypeFilter
{
    /// Filters out hoops.
    static bool filterHoopBar(ITDRMainBar* bar) { return bar->kind == ITDRMainBar::Hoop; }
};

/// Tells whether two objects have the same calculated bars, so that they can share a number. It remembers
/// the bars that it has read, and so serves one run.
class TDREdoMergeService
{
public:
    /// True for a bar that is not to be compared. An empty filter leaves none out.
    using Filter = std::function<bool(ITDRMainBar*)>;

    TDREdoMergeService(ITDRProject* project, Filter filter)
        : m_project(project)
        , m_filter(std::move(filter))
    {
    }

    /// What must agree besides kind, grade, diameter and length. At first, spacing and count.
    void initCompareData(bool spacing, bool count, bool name, bool formula);
    /// An object without calculated bars merges with nothing. With a floor id other than -1, both objects
    /// must be on that floor.
    bool isCanMerge(IHXVElementDrawObj* a, IHXVElementDrawObj* b, qint64 floorId) const;

private:
    /// Equal for objects with equal bars; 0 for one without.
    int resultOf(const IHXVElementDrawObj* object) const;

    ITDRProject* m_project;
    Filter m_filter;
    bool m_comparesSpacing = true;
    bool m_comparesCount = true;
    bool m_comparesName = false;
    bool m_comparesFormula = false;
    mutable QHash<const IHXVElementDrawObj*, int> m_resultOfObject;
    mutable QHash<QStringList, int> m_resultOfBars;
};
