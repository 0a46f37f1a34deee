#include "CivilLayout.h"

#include "Host/store/Files.h"
#include "Host/store/Records.h"
#include "Host/store/Schema.h"
#include "Host/store/Versions.h"
#include "Rewrite.h"
#include "host/BeamSpans.h"
#include "host/ZNModel.h"

using host::addRecord;
using host::setValues;

namespace sample {
namespace {

constexpr int kRules11G = 2;
constexpr int kWallFinish = 33;
constexpr int kStandardStoreys = 3;

/// A sample may lack any kind of member. Writes to the null record that stands for it come to nothing.
HXVDBRecord firstOf(const HXVDBRecords& records)
{
    return records.empty() ? HXVDBRecord() : records.front();
}

class CivilProject
{
public:
    explicit CivilProject(vtx::CDatabase& database)
        : m_database(database)
    {
    }

    void makeFrom(const vtx::CDatabase& current) const
    {
        const host::ScopedEdit edit(m_database);
        for (int i = 0; i < current.TableCount(); ++i)
            copyTable(*current.GetTable(i));
        for (const HXVDBRecord object : table(u"ElementDrawObj").GetAllRecords())
            object.setNull(u"BeamSpans");
        table(u"VersionInfo").ClearRecord();
        host::stampVersion(m_database, "CVK 1.0.1.5000");
        first(u"RBQProjSetting").setInt(u"CalcRuleID", kRules11G);
        table(u"ProjSetting").Find(u"FieldName", "FlatRule").setString(u"FieldValue", "11系平法规则");

        makeStandardFloor();
        addCrossSlabBars();
        addDroppedElements();
        addForeignBars();
    }

private:
    vtx::CDBTable& table(QStringView name) const { return *m_database.GetTable(name); }
    HXVDBRecord first(QStringView name) const { return firstOf(table(name).GetAllRecords()); }

    void copyTable(const vtx::CDBTable& source) const
    {
        if (source.Name() == "ColumnStraightBar")
            return;
        host::copyInstanceRecords(source,
                                  host::copyLayout(source, m_database, [](const vtx::CDBField& field) {
                                      const bool isDerived = field.Name() == "ColumnBeamHeight"
                                                             || field.Name() == "ColumnFoundationThickness";
                                      return isDerived ? std::nullopt : std::optional(field.Type());
                                  }));
    }

    /// The floor below the top one, if there is one.
    void makeStandardFloor() const
    {
        const HXVDBRecords floors = table(u"Floor").GetAllRecords();
        const HXVDBRecord top = floors.back();
        const HXVDBRecord standard = floors.size() > 1 ? floors[floors.size() - 2] : top;
        setValues(standard, {{u"Description", "标准层"}, {u"StandardCount", kStandardStoreys}});
        addRecord(table(u"RBQConcGradeSetting"), {{u"FloorID", standard.id()},
                                                  {u"RegionID", standard.value(u"RegionID")},
                                                  {u"BasicElementTypeID", TElementType::Column},
                                                  {u"ProtectiveLayerThickness", 25}});
        if (top != standard) {
            setValues(top, {{u"Description", "屋面层"},
                            {u"BottomElev", standard.getDouble(u"BottomElev")
                                                + kStandardStoreys * standard.getDouble(u"Height")}});
        }
    }

    /// A drawn object with its shape, of a new element on the floor of `neighbour`.
    HXVDBRecord addObject(const QString& kind, int elementType, const QString& name, HXVDBRecord neighbour,
                          QStringView shapeTable) const
    {
        const QVariant floor = neighbour.value(u"FloorID");
        const HXVDBRecord element =
            addRecord(table(kind + "Element"),
                      {{u"Description", name}, {u"ElementTypeID", elementType}, {u"FloorID", floor}});
        const HXVDBRecord object = addRecord(
            table(kind + "Edo"), {{u"ElementID", element.id()}, {u"FloorID", floor}, {u"Storey", 1}});
        const HXVDBRecord shape = addRecord(
            table(shapeTable), {{u"EDOID", object.id()},
                                {u"ElementTypeID", elementType},
                                {u"WorldPoly", neighbour.masterRecord(u"ShapeID").value(u"WorldPoly")}});
        object.setInt64(u"ShapeID", shape.id());
        return object;
    }

    /// Across the first slab, reaching out on both sides.
    void addCrossSlabBars() const
    {
        constexpr int kReach = 900;
        const HXVDBRecord slab = first(u"NormalSlabEdo");
        if (!slab)
            return;
        const HXVDBRecord bars =
            addObject("NormalReinforcement", TElementType::SlabForceBar, "KBSLJ1", slab, u"FaceShape2D");
        for (const HXVDBRecord record : {bars, bars.masterRecord(u"ElementID")})
            setValues(
                record,
                {{u"Type", 1}, {u"BarInfo", "C10@150"}, {u"LeftLabel", kReach}, {u"RightLabel", kReach}});

        const QRectF area =
            vtx::pointsFromStream(slab.masterRecord(u"ShapeID").getStream(u"WorldPoly")).boundingRect();
        const QLineF bar(area.left() - kReach, area.center().y(), area.right() + kReach, area.center().y());
        setValues(bars, {{u"CurveData", vtx::toStream(bar)},
                         {u"ReinforcementInfo", QStringLiteral("%1,0;").arg(slab.id())}});
        slab.setString(u"ReinforcementInfo",
                       slab.getString(u"ReinforcementInfo") + QStringLiteral("%1,0;").arg(bars.id()));
    }

    void addDroppedElements() const
    {
        addRecord(table(u"ElementTypeDict"), {{u"ID", kWallFinish}, {u"Description", "墙面"}});
        addObject("WallFaceFinish", kWallFinish, "QM1", first(u"ColumnEdo"), u"LineSolidShape");
        addObject("AbnormitySump", TElementType::SumpPit, "JSK1", first(u"ColumnEdo"), u"FaceSolidShape");
    }

    void addForeignBars() const
    {
        first(u"ColumnElement").setString(u"HoopBar", "20C8(4*4)");
        first(u"BeamElement").setString(u"HoopBar", "13C8@100[150]");
        first(u"BeamElement").setString(u"ExtraBar", "2C14");
        first(u"FDBeamElement").setString(u"BottomThroughBar", "4C20+(2C14)");

        TRBQBeamSpan span;
        span.hoopBar.setAsString("18C10");
        span.customHoopBars.setAsString("C8,195,300*500");
        TRBQBeamSpans spans;
        spans.add(span);
        first(u"BeamEdo").setStream(u"BeamSpans", spans.saveToStream());
    }

    vtx::CDatabase& m_database;
};

} // namespace

HXVResult rewriteAsCivil(const QString& path)
{
    HXVResult extras;
    const HXVResult rewritten = rewrite(path, [&](IHXVProjectFile& file, vtx::CDatabase& civil) {
        CivilProject(civil).makeFrom(*file.projectDatabase());
        for (const QString& name : file.fileNames()) {
            if (name != host::kProjectDatabase)
                file.removeFile(name);
        }
        file.addFile("CVKIconVersion.ini");
        extras = host::writeFileSafely(file.workFolder() + "CVKIconVersion.ini", "[Icon]\nVersion=1\n");
    });
    return rewritten ? extras : rewritten;
}

} // namespace sample
