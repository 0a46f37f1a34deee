/*
 * Switches the window accent off, then builds the facade for the host.
 */
#include "PluginEntry.h"

#include "TDRUIPluginFacade.h"

HXVUIPluginFacade* getUIPluginFacade()
{
    constexpr int kAccentDisabled = 0;
    WNZWinExtras::setWindowAccentPolicy(kAccentDisabled, false);
    // A failed allocation gives null instead of an exception through the C interface.
    return new (std::nothrow) TDRUIPluginFacade;
}
