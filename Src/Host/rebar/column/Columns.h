#pragma once

// What the column rules ask of the model.

#include "Host/model/Model.h"
#include "host/TDRColumnModel.h"

namespace host {

/// From the face of the concrete to the middle of a longitudinal bar, or to its end.
constexpr double kColumnCover = 40;

/// In the order of their creation.
std::vector<ITDRColumnStraightBar> straightBarsOf(const IHXVElementDrawObj* column);
/// Gives the column one straight bar for each point of its section. A bar that moves loses its marks.
void syncStraightBars(IHXVElementDrawObj* column);
/// Also unmarks the ends that the bar was connected to.
void clearMarks(ITDRColumnStraightBar bar);

/// Of what comes up to the bar's foot: the bar below, or a dowel as thick as the bar itself.
double lowerDiameter(ITDRColumnStraightBar bar);
/// The type of the joint at the bar's foot, unless the bar has one of its own.
TRBQJointType jointTypeAsSet(IHXVElementDrawObj* column, ITDRColumnStraightBar bar);

inline bool isFullyMarked(const IHXVElementDrawObj* column)
{
    return TDRColumnCommon::judgeColumnMarkedState(column) == EnStraightBarMarkState::FullyMarked;
}

/// How far from each end of its net height a column has no joints, and has its hoops close together.
double endZoneOf(IHXVElementDrawObj* column, double netHeight);

/// The floor so many storeys above; null beyond the top or the bottom.
IHXVFloor* floorAbove(Model& model, qint64 floorId, int storeys);
/// Of both column types.
QList<IHXVElementDrawObj*> columnsIn(Model& model, const IHXVFloor* floor, const QRectF& area);

} // namespace host
