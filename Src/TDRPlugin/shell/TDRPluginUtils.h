#pragma once

namespace vtx {
class CDatabase;
}

/// Functions that the plug-in offers to the other modules of the product.
class TDRPluginUtils
{
public:
    /// Whether the database has the table of the rebar settings.
    static bool isProjectValid(vtx::CDatabase* database);
    /// Whether the project was made with the 16G rule set.
    static bool is16GProject(vtx::CDatabase* database);
};
