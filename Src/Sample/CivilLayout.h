#pragma once

#include "host/Common.h"

namespace sample {

/// Rewrites a current project file as a project of the civil product: by the 11G rules, without derived data,
/// and with a standard floor, cross-slab bars, elements that the import drops and texts that it changes.
HXVResult rewriteAsCivil(const QString& path);

} // namespace sample
