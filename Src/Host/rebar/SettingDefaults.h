#pragma once

// What the bar rules take where a settings table has no row. The settings windows show the same values.

#include "host/TDRColumnModel.h"

#include <QString>

namespace host {

/// How much shorter a bar is cut for a 90-degree bend, in bar diameters.
constexpr double kDefaultBendDeduction = 2;

/// The joint of a column bar of that diameter.
constexpr TRBQJointType defaultJointType(double diameter)
{
    constexpr double kThickestLapped = 14;
    constexpr double kThickestWelded = 22;
    return diameter <= kThickestLapped   ? JointLap
           : diameter <= kThickestWelded ? JointElectroslag
                                         : JointThreaded;
}

/// Of a calculation parameter (TDRCalcParam); empty for one without.
QString defaultCalcParam(int id);

} // namespace host
