#pragma once

#include "host/WNZCommon.h"

/// The way into the library. The host calls it once, and owns the facade.
extern "C" Q_DECL_EXPORT HXVUIPluginFacade* getUIPluginFacade();
