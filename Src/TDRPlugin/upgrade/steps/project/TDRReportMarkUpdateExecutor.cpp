/*
 * Raises a flag shared by the whole process, which stays up until reset.
 */
#include "TDRReportMarkUpdateExecutor.h"

bool TDRReportMarkUpdateExecutor::execUpgrade()
{
    s_needCollectReportData = true;
    return true;
}

bool TDRReportMarkUpdateExecutor::s_needCollectReportData = false;
