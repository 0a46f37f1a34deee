#include "Columns.h"

#include "Host/rebar/column/Columns.h"

namespace sample {

void addShowcaseColumns(host::ModelBuilder& builder, Storey& storey, const Axes& axes, int storeyNumber)
{
    if (storeyNumber == 1)
        return storey.addColumns(storey.usualColumns());

    constexpr QPoint kStopsEarly(4, 1);
    constexpr QPoint kGetsThicker(2, 0);
    const Storey::ColumnChoice usual = storey.usualColumns(550, 20);
    storey.addColumns([&](QPoint node) {
        if (node == kGetsThicker && storeyNumber >= 3)
            return storey.addColumnElement("KZ4", 500, 25);
        return node == kStopsEarly ? nullptr : usual(node);
    });
    builder.addColumn(storey.addColumnElement("LZ1", 400, 14), (axes.at({2, 1}) + axes.at({3, 1})) / 2);
}

void addDeepRaft(host::ModelBuilder& builder, const IHXVFloor* floor, const QRectF& between)
{
    constexpr double kOverhang = 1000;
    constexpr int kThickness = 900;
    constexpr int kDrop = 300;
    const QRectF area = between.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang);
    const IHXVElementDrawObj* raft = builder.addSlab(
        builder.addElement(floor, TElementType::RaftFoundation, "FB2", {{u"Thickness", kThickness}}),
        QPolygonF(QPolygonF(area).mid(0, 4)));
    host::setValues(raft->record().masterRecord(u"ShapeID"),
                    {{u"BottomOffset", -kDrop}, {u"TopOffset", kThickness - kDrop}});
}

void markColumns(IHXVService& service)
{
    constexpr double kConnectRange = 50;
    const QList<IHXVElementDrawObj*> columns =
        service.model()->drawObjManager()->query(kAnyFloor, TElementType::Column);
    for (IHXVElementDrawObj* column : columns) {
        host::syncStraightBars(column);
        TDRColumnAutoCalcBeamHeight(column).updateBeamHeight();
        TDRColumnAutoCalcFoundationThickness(column).updateFoundationThickness();
    }
    TDRColumnStraightBarAutoMarkOperation::autoMark(kConnectRange, columns);
}

} // namespace sample
