/*
 * Patches a target database that already holds the copied records. The first entry point compares
 * source and target to fill in what the copy by field name could not bring over, then erases links
 * that lead nowhere. The second works on the target alone and fills the empty fields of shapes.
 * Both go by table names: the part before "Element" or "Edo" ties an element table, its drawn
 * objects and its subtype code together.
 */
#include "Repairs.h"

#include "upgrade/Tables.h"

#include <QHash>
#include <map>

using namespace Tables;
using vtx::CDatabase;
using vtx::CDBTable;

namespace {

/// Projects from before there were groups have all their custom properties put into the first.
void groupCustomProperties(const CDatabase* target)
{
    if (const HXVDBRecord group = firstRecordOf(target, u"CustomPropertyGroup")) {
        for (const HXVDBRecord property : recordsOf(target, u"CustomElementPropertyDict")) {
            QString text = property.getString(u"ExtData");
            const int start = text.indexOf('=') + 1;
            const int end = text.indexOf('|');
            // Start is 0 when there is no '=', and end is -1 without a '|'; either leaves the text
            // alone. With the group "G1", "A=x|B" has start 2 and end 3 and becomes "A=G1|B"; in
            // "A=|B" the name is inserted.
            if (start > 0 && end >= start)
                property.setString(u"ExtData",
                                   text.replace(start, end - start, group.getString(u"GroupName")));
        }
    }
    // The order is numbered from 0 even when there is no group to assign.
    int order = 0;
    for (const HXVDBRecord property : recordsOf(target, u"CustomProperty"))
        property.setInt(u"OrderNum", order++);
}

/// The default values of the custom properties, depth first. Stops at a malformed one.
bool copyCustomProp(const CDBTable* table, const CDatabase* target)
{
    const CDBTable* twin = table ? target->GetTable(table->Name()) : nullptr;
    // A table that the target lacks is no failure, but its child tables are not visited either.
    if (!twin)
        return true;
    const vtx::CDBField* from = table->GetField(u"CustomPropData");
    vtx::CDBField* to = twin->GetField(u"CustomPropData");
    if (from && to && !from->GetDefaultExpr().isEmpty() && !to->SetDefaultExpr(from->GetDefaultExpr()))
        return false;
    return std::all_of(table->ChildTables().begin(), table->ChildTables().end(),
                       [target](const CDBTable* child) { return copyCustomProp(child, target); });
}

void upgradeCustomProp(const CDatabase* source, const CDatabase* target)
{
    if (!hasTables(source, {u"CustomPropertyGroup"}))
        groupCustomProperties(target);
    // Runs for projects with groups too. A malformed default ends the walk without failing the
    // upgrade.
    copyCustomProp(source->GetTable(u"Element"), target);
}

void upgradeForElementRecNo(const CDatabase* source, const CDatabase* target)
{
    for (const auto& [stored, converted] : twinsOf(source, target, u"Element"))
        converted.setInt64(u"RecNo", stored.getInt64(u"[ZVSRecNo]", -1));
}

void copyNewFields(const CDBTable& elements, const CDBTable& stored, const CDBTable& objects)
{
    QStringList newFields;
    for (int i = 0; i < elements.FieldCount(); ++i) {
        // Wanted are fields that the target's element table has, the source's lacks and the drawn
        // objects share. With A, B and C in the target, A and B in the source and B and C in the
        // objects, only C is copied.
        if (const QString& name = elements.GetField(i)->Name();
            !stored.GetField(name) && objects.GetField(name))
            newFields << name;
    }
    if (newFields.isEmpty())
        return;
    for (const HXVDBRecord element : elements.GetAllInstanceRecords()) {
        for (const HXVDBRecord object : objects.Search(u"ElementID", element.id())) {
            for (const QString& field : qAsConst(newFields))
                object.setValue(field, element.data(field));
        }
    }
}

void copyNewPropFromEntToEdo(const CDatabase* source, const CDatabase* target)
{
    for (int i = 0; i < target->TableCount(); ++i) {
        const CDBTable& elements = *target->GetTable(i);
        // Only tables derived from "Element" that have records of their own matter here; the base
        // table itself has no drawn object table by this naming.
        if (!elements.ParentTable() || !elements.Inherits(u"Element") || elements.InstanceRecordCount() == 0)
            continue;
        const CDBTable* stored = source->GetTable(elements.Name());
        // Swaps the ending, so "BeamElement" leads to "BeamEdo".
        const CDBTable* objects =
            target->GetTable(elements.Name().left(elements.Name().size() - int(qstrlen("Element"))) + "Edo");
        // The field names are compared only when the counts differ.
        if (stored && objects && stored->FieldCount() != elements.FieldCount())
            copyNewFields(elements, *stored, *objects);
    }
}

void eraseDangling(const CDatabase* target, QStringView table, QStringView link, QStringView otherLink)
{
    // A record stays only if both of its links lead to a record.
    eraseWhere(target, table, [=](HXVDBRecord record) {
        return !record.masterRecord(link) || !record.masterRecord(otherLink);
    });
}

/// By field name, for the drawn objects of the table.
std::map<QString, QString> strategiesFor(const CDBTable& objects)
{
    const CDatabase* database = objects.Database();
    // "BeamEdo" gives the code "Beam", which is looked up among the subtypes.
    const QString code = objects.Name().left(objects.Name().size() - int(qstrlen("Edo")));
    qint64 elementType = 0;
    qint64 subType = 0;
    // The last entry with this code wins. If there is none, both ids stay 0 and the filter asks
    // for "ElementTypeID==0 && ElementSubTypeID==0".
    for (const HXVDBRecord entry : recordsOf(database, u"ElementSubTypeDict")) {
        if (entry.getString(u"Code") == code) {
            elementType = entry.getInt64(u"ElementTypeID", -1);
            subType = entry.id();
        }
    }

    std::map<QString, QString> strategies;
    const QString filter =
        QStringLiteral("ElementTypeID==%1 && ElementSubTypeID==%2").arg(elementType).arg(subType);
    for (const HXVDBRecord entry : database->GetTable(u"ShapeStrategies")->Query(filter))
        strategies[entry.getString(u"FieldName")] = entry.getString(u"Strategy");
    return strategies;
}

} // namespace

void specialProcessForUpgradeDB(const CDatabase* source, const CDatabase* target)
{
    upgradeCustomProp(source, target);
    upgradeForElementRecNo(source, target);
    copyNewPropFromEntToEdo(source, target);
    eraseDangling(target, u"ElementAttach", u"MainElementID", u"AttachElementID");
    eraseDangling(target, u"EdoElevInfo", u"EdoId", u"ReferEdoId");
}

void writeShapeStrategies(const CDatabase* target)
{
    // Must come first, since both tables are used below, and in strategiesFor, without another
    // check.
    if (!hasTables(target, {u"ShapeStrategies", u"Shape"}))
        return;
    for (int i = 0; i < target->TableCount(); ++i) {
        const CDBTable& objects = *target->GetTable(i);
        if (!objects.ParentTable() || !objects.Inherits(u"ElementDrawObjBase")
            || objects.InstanceRecordCount() == 0)
            continue;
        const std::map<QString, QString> strategies = strategiesFor(objects);
        // With no strategies the records are not even fetched.
        for (const HXVDBRecord object : strategies.empty() ? HXVDBRecords() : objects.GetAllRecords()) {
            const HXVDBRecord shape = target->GetTable(u"Shape")->FindByID(object.getInt64(u"ShapeID", -1));
            for (const auto& [field, strategy] : strategies) {
                // Fields with data keep it. Those that the record copy set to null in place of a
                // civil script are among the ones filled here.
                if (shape.isDataNull(field))
                    shape.setScript(field, strategy);
            }
        }
    }
}
