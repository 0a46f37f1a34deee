#pragma once

#include "host/KSTW.h"

#include <variant>

namespace host {

/// The values of one field for all records of one table: eight bytes each, and none while all are null.
class Column
{
public:
    explicit Column(vtx::FieldType type);

    bool isEmpty() const;
    QVariant at(quint32 slot) const;
    /// The value must come from toFieldValue().
    void set(quint32 slot, const QVariant& value);

private:
    std::variant<std::vector<qint64>, std::vector<double>, std::vector<QString>, std::vector<QByteArray>>
        m_cells;
};

} // namespace host
