#pragma once

#include "host/HXVProject.h"

namespace sample {

/// Gives a project file another project database, which `fill` makes out of an empty one.
HXVResult rewrite(const QString& path,
                  const std::function<void(IHXVProjectFile& file, vtx::CDatabase& empty)>& fill);

} // namespace sample
