/*
 * Stores the values of a field in a vector of the matching cell type and marks null by a reserved
 * value in the cell. A slot beyond the end reads as null, so the vector grows when a value arrives
 * and not when a record does.
 */
#include "Column.h"

#include <cmath>
#include <limits>

namespace host {
namespace {

// Each cell type gives up one of its values to stand for null.
template <class Cell>
Cell nullCell()
{
    if constexpr (std::is_integral_v<Cell>)
        return std::numeric_limits<Cell>::min();
    else if constexpr (std::is_floating_point_v<Cell>)
        return std::numeric_limits<Cell>::quiet_NaN();
    else
        return {};
}

template <class Cell>
bool isNullCell(const Cell& cell)
{
    // NaN differs even from itself, so a plain comparison would miss it.
    if constexpr (std::is_integral_v<Cell>)
        return cell == nullCell<Cell>();
    else if constexpr (std::is_floating_point_v<Cell>)
        return std::isnan(cell);
    else
        return cell.isNull();
}

} // namespace

Column::Column(vtx::FieldType type)
{
    // Other field types keep the variant's first alternative, the 64-bit integers.
    if (type == vtx::FieldType::Double)
        m_cells = std::vector<double>();
    else if (type == vtx::FieldType::Text)
        m_cells = std::vector<QString>();
    else if (type == vtx::FieldType::Stream)
        m_cells = std::vector<QByteArray>();
}

// Turns false with the first value stored and stays so, even if that value is set to null again.
bool Column::isEmpty() const
{
    return std::visit([](const auto& cells) { return cells.empty(); }, m_cells);
}

QVariant Column::at(quint32 slot) const
{
    return std::visit(
        [slot](const auto& cells) {
            return slot < cells.size() && !isNullCell(cells[slot]) ? QVariant(cells[slot]) : QVariant();
        },
        m_cells);
}

void Column::set(quint32 slot, const QVariant& value)
{
    std::visit(
        [&](auto& cells) {
            using Cell = typename std::decay_t<decltype(cells)>::value_type;
            if (slot >= cells.size()) {
                // Null past the end needs no cell. A value for slot 5 in a vector of 2 grows it to
                // 6 cells, and slots 2 to 4 become null.
                if (!value.isValid())
                    return;
                cells.resize(slot + 1, nullCell<Cell>());
            }
            cells[slot] = value.isValid() ? value.value<Cell>() : nullCell<Cell>();
        },
        m_cells);
}

} // namespace host
