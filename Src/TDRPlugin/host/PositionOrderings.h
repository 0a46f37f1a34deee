#pragma once

// Orders of beams, walls and bars by where they lie in the plan. All are strict, and break ties by id.

#include "host/ZNModel.h"

class ITDRProject;

/// Goes by the axis of a beam or a wall, and by the line of one bar for a set of bars.
struct TDRBeamDataSort
{
    /// Within a degree. An oblique object runs in neither direction.
    static bool isXDir(IHXVElementDrawObj* object);
    static bool isYDir(IHXVElementDrawObj* object);

    /// From the top down, and then from the left.
    static bool compareEdoByPostionX(IHXVElementDrawObj* a, IHXVElementDrawObj* b);
    /// From the left, and then from the top down.
    static bool compareEdoByPostionY(IHXVElementDrawObj* a, IHXVElementDrawObj* b);
    /// Those in the X direction first, in their order, and then the others in the order for Y.
    static bool compareEdoByPostionOther(IHXVElementDrawObj* a, IHXVElementDrawObj* b);

    /// Places compare as their objects do in that last order, without the geometry being read again.
    using Place = std::tuple<bool, double, double, qint64>;
    static Place placeOther(const IHXVElementDrawObj* object);
};

struct TDRNegReinforcementDataSort
{
    /// As TDRBeamDataSort::compareEdoByPostionOther().
    static void sortEdoByDefaultRule(QList<IHXVElementDrawObj*>& bars, ITDRProject* project);
};
