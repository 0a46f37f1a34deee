#pragma once

#include <QStringList>

class IHXVService;

namespace host {

/// Calculates the bars of the whole building as one undo step, and tells the user what could not be.
void gatherCalculate(IHXVService* service);

/// Tells the user what a calculation had to leave as it was, if anything.
void reportFailures(const QString& title, const QStringList& failures);

} // namespace host
