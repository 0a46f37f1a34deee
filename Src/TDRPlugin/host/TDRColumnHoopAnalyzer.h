#pragma once

// The calculation of the hoops of columns. Docs/hoop-rules.md has the rules.

#include "host/TDRModel.h"

/// The hoops and ties of one column, calculated but not stored yet.
struct TDRColumnCalcSBELineBars
{
    IHXVElementDrawObj* column;
    std::vector<ITDRMainBar> bars;
    HXVResult result;
};

/// Passes over locked columns, and over ids that name nothing.
class TDRColumnHoopAnalyzer
{
public:
    explicit TDRColumnHoopAnalyzer(IHXVService* service)
        : m_service(service)
    {
    }

    /// Every column that is drawn from one of these elements.
    std::vector<TDRColumnCalcSBELineBars> calcElement(const std::vector<qint64>& elementIds) const;
    std::vector<TDRColumnCalcSBELineBars> calcEdos(const std::vector<qint64>& edoIds) const;

private:
    IHXVService* m_service;
};

/// Replaces the hoops of the columns, showing the progress dialog that has been prepared. A column that could
/// not be calculated keeps its hoops, and the user is told.
void genBars(IHXVService* service, const std::vector<TDRColumnCalcSBELineBars>& lineBars);
