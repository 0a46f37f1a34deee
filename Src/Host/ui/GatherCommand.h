#pragma once

class IHXVService;

namespace host {

/// Calculates the bars of the whole building as one undo step, and tells the user what could not be.
void gatherCalculate(IHXVService* service);

} // namespace host
