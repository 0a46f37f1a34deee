#pragma once

#include "host/TDR4Socket.h"

/// Passes the progress of a calculation on to the BIM host, or has the project saved. The product's libraries
/// run it by the name "cmdGatherCalcProgress"; it is registered while the library is loaded.
class TDRGatherCalcCommand final : public ITDRCommand
{
public:
    TDRGatherCalcCommand()
        : ITDRCommand("cmdGatherCalcProgress")
    {
    }
    /// Acts on the first of "ProgressState", "ProgressInfo", "ProgressRange", "ProgressPos" and
    /// "SaveProject" that is there.
    void execute(const TDRCommandParams& parameters) override;
};
