#pragma once

class IHXVService;

/// A standard floor stands for several equal storeys, but bars are detailed for each storey on its own.
class TDRSplitStandardFloorUtils
{
public:
    /// Makes one floor of each such storey, and saves the project. Does nothing without a standard floor.
    static void splitStandardFloor(IHXVService* service);
};
