/*
 * Holds the column infos in a list that shares their ownership, with an index by id beside it, and
 * formats the foundation's figures for display.
 */
#include "host/TDRCalculator.h"

void TDRColumnStructFloorHeight::addColumnInfo(std::shared_ptr<TDRUpperUnderColumnInfo> info)
{
    // The index holds bare pointers and must be filled before the move below empties info.
    m_columnsById.insert(info->edoId, info.get());
    m_columns.push_back(std::move(info));
}

void TDRColumnStructFloorHeight::removeColumnInfosIf(const std::function<bool(qint64)>& unwanted)
{
    // The index is emptied with the list and both are refilled together, so no pointer to a
    // dropped info stays behind.
    m_columnsById.clear();
    for (const auto& info : std::exchange(m_columns, {})) {
        if (!unwanted(info->edoId))
            addColumnInfo(info);
    }
}

QString TDRColumnStructFloorHeight::foundationBottomElevStr() const
{
    // Millimetres become metres with two decimals: -1500 gives "-1.50".
    return m_continuous ? "-" : QString::number(foundationBottomElev() / 1000, 'f', 2);
}

QString TDRColumnStructFloorHeight::foundationThicknessStr() const
{
    return m_continuous ? "-" : QString::number(m_foundationThickness);
}
