#pragma once

// Work that the steps of several builds have in common.

#include "upgrade/Tables.h"

/// The fields in which one kind of element kept its number.
struct OldNumberFields
{
    QStringView whole;
    QStringView prefix;
    QStringView content;
    QStringView suffix;
};

/// What becomes of "CodeNumber" when the parts are taken over.
enum class WholeNumber { Leave, Recompute };

/// Takes the parts over when they add up to the whole number, and otherwise the whole number alone.
void moveNumbers(const vtx::CDatabase* source, const vtx::CDatabase* target, Tables::TableNames tables,
                 const OldNumberFields& old, WholeNumber whole = WholeNumber::Leave);

/// Makes "ConstructSetting" anew from the system's defaults, keeping each element type's chosen construct.
void rebuildConstructSettings(const vtx::CDatabase* target);

/// The dictionaries of bars and bends. Null when they cannot be opened.
std::unique_ptr<vtx::CDatabase> openBarInfo();
