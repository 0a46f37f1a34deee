/*
 * Derives the stagger parameters 54 and 74 from 20099 and 20110, raising each stored choice by
 * one.
 */
#include "TDRBeamCalcParamSettingStaggerTypeUpdateExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRBeamCalcParamSettingStaggerTypeUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    for (const auto& [from, to] : {std::pair(20099, 54), std::pair(20110, 74)}) {
        const QString value = findCalcParam(m_pTargetDB, from).getString(u"CalcParamVal");
        // An empty value gives "3", while "0" gives "1". The 64-bit sum keeps the largest int from
        // overflowing.
        setCalcParam(m_pTargetDB, to, value.isEmpty() ? "3" : QString::number(qint64(value.toInt()) + 1));
    }
    return true;
}
