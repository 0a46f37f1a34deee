#pragma once

#include "Host/ui/UIService.h"

/// What each action of the ribbon is called, looks like and runs.
host::ActionTable workbenchActions();
