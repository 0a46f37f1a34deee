#pragma once

#include "host/HXVProject.h"

/// Copies the records of a civil project into the tables of the same name, except those that DiscardRules
/// drops. False when a script could not be written; the copy goes on all the same.
bool copyCivilRecords(const vtx::CDatabase& source, vtx::CDatabase& target,
                      const HXVDealRepeatMethod& repeats, const HXVReplaceScriptMethod& scripts);
