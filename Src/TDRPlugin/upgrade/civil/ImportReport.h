#pragma once

// Entries in the report of what an import dropped or changed.

#include "host/CVKImport.h"

namespace ImportReport {

void addElement(HXVDBRecord element, TDROpenCVKReason reason, const QString& oldValue = {},
                const QString& newValue = {});
/// The object is listed under the name, type and floor of `element`, which may be null.
void addDrawObj(HXVDBRecord object, HXVDBRecord element, TDROpenCVKReason reason,
                const QString& oldValue = {}, const QString& newValue = {});

} // namespace ImportReport
