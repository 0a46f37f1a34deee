#pragma once

class IWNZRibbonBuilder;

namespace host {

/// Registers the host's own command functions, beside those of the plug-in.
void registerHostCommands();

/// Adds the host's own ribbon pages, which a plug-in then extends.
void buildHostPages(IWNZRibbonBuilder& ribbon);

} // namespace host
