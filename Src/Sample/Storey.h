#pragma once

#include "Host/model/ModelBuilder.h"

#include <functional>

namespace sample {

/// The grid lines of a building. A node is named by the indexes of its two lines.
struct Axes
{
    static Axes even(int count, double spacing);
    QPointF at(QPoint node) const { return {x[node.x()], y[node.y()]}; }
    QPoint lastNode() const { return {x.size() - 1, y.size() - 1}; }

    QVector<double> x;
    QVector<double> y;
};

/// Fills one floor with members along the axes.
class Storey
{
public:
    enum BeamLength { EachBay, WholeAxis };
    /// The column to stand on a node, or null for none.
    using ColumnChoice = std::function<IHXVElement*(QPoint node)>;

    Storey(host::ModelBuilder& builder, IHXVFloor* floor, const Axes& axes);

    IHXVElement* addColumnElement(const QString& name, int side, int diameter);
    /// "KZ1" on the corners, "KZ2" along the edges and "KZ3" inside.
    ColumnChoice usualColumns(int cornerSide = 600, int innerDiameter = 22);
    void addColumns(const ColumnChoice& choose);
    /// With WholeAxis, the bays of an axis are chained into one beam.
    void addBeams(int elementType, BeamLength length);
    void addWalls(const QString& name, int thickness, const QVector<QLine>& runs);
    /// One to a bay, with bottom bars both ways.
    void addSlabs();
    void addRaft(int thickness);
    /// Over the inner axes.
    void addSupportBars(int elementType);

private:
    /// One grid line, cut into its bays.
    struct Axis
    {
        bool alongX;
        bool isOuter;
        QVector<QLineF> bays;
    };

    QVector<Axis> allAxes() const;

    host::ModelBuilder& m_builder;
    IHXVFloor* m_floor;
    Axes m_axes;
};

} // namespace sample
