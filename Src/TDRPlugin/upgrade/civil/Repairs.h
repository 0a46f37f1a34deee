#pragma once

// What is put right once the records of a civil project have been copied.

#include "host/KSTW.h"

/// Custom properties, record numbers, the properties that the civil product lacks, and dangling links.
void specialProcessForUpgradeDB(const vtx::CDatabase* source, const vtx::CDatabase* target);

/// Gives each field of a shape that has no data the script that "ShapeStrategies" has for it.
void writeShapeStrategies(const vtx::CDatabase* target);
