#pragma once

#include "host/ZNModel.h"

#include <QStringList>

namespace host {

/// One line for each thing that stands in the way of a calculation.
QStringList checkColumns(const std::vector<IHXVElementDrawObj*>& columns);

} // namespace host
