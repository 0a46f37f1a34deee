#pragma once

#include "host/KSTW.h"

class TDROpenCVKUpgrade
{
public:
    /// The version of the build that last saved the project; empty when the database does not say.
    static QString lastProjectFileVersion(vtx::CDatabase* database);
};
