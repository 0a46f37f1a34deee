#include "OldLayout.h"

#include "Host/store/Records.h"
#include "Host/store/Schema.h"
#include "Host/store/Versions.h"
#include "Rewrite.h"
#include "host/TDRColumnModel.h"

using host::addRecord;
using vtx::FieldType;

namespace sample {
namespace {

/// A field that changed with a build.
struct FieldChange
{
    int build;
    QStringView family;
    QStringView field;
    std::optional<FieldType> before = {}; ///< nothing for a field that was new
};

constexpr FieldChange kFieldChanges[] = {
    {1183, u"DBInfo", u"GUID"},
    {1191, u"ColumnElement", u"ColumnBeamHeight"},
    {1191, u"ColumnEdo", u"ColumnBeamHeight"},
    {1198, u"BeamElement", u"BeamDirection"},
    {1198, u"BeamEdo", u"BeamDirection"},
    {1199, u"ColumnElement", u"ColumnFoundationThickness"},
    {1199, u"ColumnEdo", u"ColumnFoundationThickness"},
    {1203, u"Element", u"EdoWork"},
    {1203, u"ElementDrawObj", u"EdoWork", FieldType::Int},
    {1222, u"NegReinforcementEdo", u"DependSlabID", FieldType::Int64},
    {1222, u"RaftFDNegReinfEdo", u"DependSlabID", FieldType::Int64},
};

struct NumberedKind
{
    const char* table;
    const char* field;
};

constexpr NumberedKind kNumberedKinds[] = {
    {"Column", "ColumnNumber"},
    {"Beam", "BeamNumber"},
    {"FDBeam", "BeamNumber"},
    {"Slab", "SlabNumber"},
    {"NegReinforcement", "NegReinforcementNumber"},
};

constexpr char kOldStraightBarTables[] = R"(
    table StraightBarEdo
        int64 PID
        int SBEBarID SBEBarType BarLevel PostionNo JointType LeftJointType DiamDiffMode
        double Diameter JointLength
        bool IsHighPile
    table StraightBarConnectEdo
        int64 UpStraightBarID DownStraightBarID
    table StraightBarDowelBarEdo DowelBarAnchorEdo StraightBarTopbarBendEdo
        int64 PID)";

class Downgrade
{
public:
    Downgrade(const vtx::CDatabase& current, vtx::CDatabase& old, int build)
        : m_current(current)
        , m_old(old)
        , m_build(build)
    {
    }

    void run() const
    {
        const host::ScopedEdit edit(m_old);
        for (int i = 0; i < m_current.TableCount(); ++i)
            copyTable(*m_current.GetTable(i));

        if (m_build < 1211)
            storeNumbersByKind();
        if (m_build < 1199)
            storeAsInteger(u"ColumnFoundationThickness", "FoundationThickness");
        if (m_build < 1198)
            storeSpanCountsWithBeams();
        if (m_build < 1191) {
            storeAsInteger(u"ColumnBeamHeight", "BeamHeight");
            storeStraightBarsAsObjects();
        }
        if (m_build < 1183)
            storeProjectState();
    }

private:
    vtx::CDBTable& table(QStringView name) const { return *m_old.GetTable(name); }

    void forEachTwin(QStringView name,
                     const std::function<void(HXVDBRecord current, HXVDBRecord old)>& function) const
    {
        for (const HXVDBRecord record : m_current.GetTable(name)->GetAllRecords())
            function(record, table(name).FindByID(record.id()));
    }

    void copyTable(const vtx::CDBTable& source) const
    {
        if ((m_build < 1191 && source.Name() == "ColumnStraightBar")
            || (m_build < 1183 && source.Name() == "SBEBarModel"))
            return;
        vtx::CDBTable& copy =
            host::copyLayout(source, m_old, [&](const vtx::CDBField& field) -> std::optional<FieldType> {
                for (const FieldChange& change : kFieldChanges) {
                    if (m_build < change.build && field.Name() == change.field
                        && source.Inherits(change.family))
                        return change.before;
                }
                return m_build < 1211 && field.Name().startsWith("CodeNumber") ? std::nullopt
                                                                               : std::optional(field.Type());
            });
        if (m_build >= 1191 || source.Name() != "DisplayStyle")
            host::copyInstanceRecords(source, copy);
    }

    void storeNumbersByKind() const
    {
        for (const NumberedKind& kind : kNumberedKinds) {
            for (const QString& name : {QString(kind.table) + "Element", QString(kind.table) + "Edo"}) {
                for (const char* part : {"", "Pre", "Content", "After"}) {
                    const QString oldField = QString(kind.field) + part;
                    const QString newField = QString("CodeNumber") + part;
                    table(name).AddField(oldField, FieldType::Text);
                    forEachTwin(name, [&](HXVDBRecord current, HXVDBRecord old) {
                        old.setValue(oldField, current.value(newField));
                    });
                }
            }
        }
    }

    void storeAsInteger(QStringView newField, const QString& oldField) const
    {
        table(u"ColumnElement").AddField(oldField, FieldType::Int);
        table(u"ColumnEdo").AddField(oldField, FieldType::Int);
        forEachTwin(u"ColumnEdo", [&](HXVDBRecord current, HXVDBRecord old) {
            if (const QString stored = current.getString(newField); !stored.isEmpty())
                old.setInt(oldField, TDRColumnAutoCalcValue::lengthOf(stored));
        });
    }

    void storeSpanCountsWithBeams() const
    {
        for (const HXVDBRecord beam : table(u"BeamEdo").GetAllRecords()) {
            if (beam.isNull(u"SpanCount"))
                beam.setValue(u"SpanCount", beam.masterRecord(u"ElementID").value(u"SpanCount"));
        }
    }

    void storeStraightBarsAsObjects() const
    {
        host::applySchema(m_old, kOldStraightBarTables);
        const HXVDBRecords bars = m_current.GetTable(u"ColumnStraightBar")->GetAllRecords();
        for (const HXVDBRecord record : bars) {
            const ITDRColumnStraightBar bar(record);
            addRecord(table(u"StraightBarEdo"), {{u"ID", bar.id()},
                                                 {u"PID", bar.ownerId()},
                                                 {u"SBEBarID", bar.sectionPointId()},
                                                 {u"SBEBarType", bar.isCorner() ? 0 : 1},
                                                 {u"BarLevel", bar.barLevel()},
                                                 {u"Diameter", bar.diameter()},
                                                 {u"PostionNo", bar.positionNo()},
                                                 {u"IsHighPile", bar.isHighPile()},
                                                 {u"JointType", record.value(u"JointType")},
                                                 {u"DiamDiffMode", record.value(u"DiamDiffMode")}});
        }

        // Only now, so that these records' ids come after those of the bars.
        for (const HXVDBRecord record : bars) {
            const ITDRColumnStraightBar bar(record);
            addRecord(table(u"PointSolidShape"),
                      {{u"EDOID", bar.id()},
                       {u"InsertPt", vtx::toStream(std::vector{bar.offset().x(), bar.offset().y()})}});
            if (const ITDRColumnStraightBar above = bar.above())
                addRecord(table(u"StraightBarConnectEdo"),
                          {{u"UpStraightBarID", above.id()}, {u"DownStraightBarID", bar.id()}});
            if (bar.hasDowelBar())
                addRecord(table(u"StraightBarDowelBarEdo"), {{u"PID", bar.id()}});
            if (bar.hasTopBend())
                addRecord(table(u"StraightBarTopbarBendEdo"), {{u"PID", bar.id()}});
        }
    }

    void storeProjectState() const
    {
        const QString guid = m_current.GetTable(u"DBInfo")->GetPropRecord().getString(u"GUID");
        addRecord(table(u"ProjInfo"), {{u"FieldName", "ProjectGUID"}, {u"FieldValue", "TDR+" + guid}});

        const HXVDBRecord state = table(u"ProjState").GetPropRecord();
        const HXVDBRecord layer = HXVKSTWManager::getKSTW("SysInfo.ZVS")
                                      ->GetTable(u"LayerDict")
                                      ->Find(u"ElementTypeID", state.value(u"CurLayer"));
        host::setValues(
            state, {{u"CurLayer", layer.value(u"LayerID")}, {u"LayerGroupID", layer.value(u"LayerGroupID")}});
    }

    const vtx::CDatabase& m_current;
    vtx::CDatabase& m_old;
    int m_build;
};

void restamp(vtx::CDatabase& database, int build)
{
    const host::ScopedEdit edit(database);
    database.GetTable(u"VersionInfo")->ClearRecord();
    host::stampVersion(database, QStringLiteral("TDR 1.0.1.%1").arg(build));
}

} // namespace

HXVResult rewriteAsOf(const QString& path, int build)
{
    return rewrite(path, [build](IHXVProjectFile& file, vtx::CDatabase& old) {
        Downgrade(*file.projectDatabase(), old, build).run();
        restamp(old, build);
        for (const QString& name : file.fileNames()) {
            if (name != host::kProjectDatabase)
                restamp(*file.sideDatabase(name), build);
        }
    });
}

} // namespace sample
