#pragma once

#include "host/Common.h"

namespace sample {

/// One from each stretch between the changes that matter to the samples.
constexpr int kOldBuilds[] = {1178, 1190, 1210, 1230};

/// Rewrites a current project file as that build would have stored it.
HXVResult rewriteAsOf(const QString& path, int build);

} // namespace sample
