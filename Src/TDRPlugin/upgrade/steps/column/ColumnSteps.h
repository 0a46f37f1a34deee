#pragma once

// Work that the column steps have in common.

#include "host/KSTW.h"

/// The calculation parameter for the bend of dowels that are not on a corner.
constexpr int kDowelBendParam = 20014;

/// The same length whether or not the foundation (hj) is as thick as the anchorage (LaE).
QString dowelBendInTwoCases(const QString& length);

/// Copies an integer field of columns into a text field. A length that was not set becomes 200.
void copyColumnLengthToText(const vtx::CDatabase* source, const vtx::CDatabase* target, QStringView oldField,
                            const QString& newField);
