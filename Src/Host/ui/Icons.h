#pragma once

#include <QIcon>

namespace host {

/// An icon of the Bootstrap Icons package, by its name there, in the workbench's accent colour.
QIcon icon(QStringView name);

} // namespace host
