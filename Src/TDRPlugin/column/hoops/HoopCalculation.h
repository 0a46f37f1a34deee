#pragma once

#include "host/TDRColumnHoopAnalyzer.h"

using HoopAnalysis = std::function<std::vector<TDRColumnCalcSBELineBars>(const TDRColumnHoopAnalyzer&)>;

/// Turns what `analyze` gives into bars and shows them in the bars dock, under the progress dialog.
void calculateHoops(IHXVService* service, const HoopAnalysis& analyze, const QString& finishedText);
