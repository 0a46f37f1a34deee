#pragma once

#include <QIcon>

class QStyle;

namespace host {

/// An icon of the Bootstrap Icons package, by its name there, in the workbench's accent colour.
QIcon icon(QStringView name);

/// The style of the given name, whose message boxes and dialog buttons show icons drawn from pictures at the
/// screen's pixel ratio.
QStyle* styleWithPictures(const QString& base);

} // namespace host
