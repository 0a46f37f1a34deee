#pragma once

#include "host/ZNModel.h"

/// The "FillColor" that columns had before the folders tinted them for a pick.
class KeptFillColors
{
public:
    /// The first colour that is seen of a column is the one that stays.
    void keep(IHXVElementDrawObj* column);
    /// Passes over columns that are gone.
    void restore(IHXVModel* model) const;
    void clear() { m_colors.clear(); }

private:
    QHash<qint64, int> m_colors;
};
