#pragma once

#include "host/HXVService.h"

#include <functional>

namespace sample {

using Builder = std::function<void(IHXVService& service)>;

/// A small building with something to show in every window: a foundation level and three storeys.
void buildShowcase(IHXVService& service);

/// `floors` equal storeys of `grid` × `grid` columns, with their beams, slabs and bars.
Builder gridBuilder(int floors, int grid);

/// Writes what the builder makes of a project without floors.
HXVResult write(const QString& path, const Builder& build);

} // namespace sample
