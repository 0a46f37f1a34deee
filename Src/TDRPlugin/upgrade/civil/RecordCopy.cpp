/*
 * Copies records in two passes. The first makes a plan for each source table that has records and
 * a twin in the target: which fields match and what happens to records already there. The second
 * walks the tables without a parent and copies each record by the plan of the table it belongs to,
 * which may be a derived one. All plans must therefore exist before the first record is copied;
 * planning also clears the tables to be replaced, which would wipe records copied earlier.
 */
#include "RecordCopy.h"

#include "DiscardRules.h"

#include <map>

using vtx::CDBField;
using vtx::CDBTable;

namespace {

// Besides equal types, Int and Int64 may be mixed, and a link field may go into a field that links
// to nothing. An Int that is no link does not go into a text field.
bool holdsSameValues(const CDBField& from, const CDBField& to)
{
    const auto isInteger = [](const CDBField& field) {
        return field.Type() == vtx::FieldType::Int || field.Type() == vtx::FieldType::Int64;
    };
    return from.Type() == to.Type() || (isInteger(from) && isInteger(to))
           || (!from.LinkTable().isEmpty() && to.LinkTable().isEmpty());
}

/// Fields of the same name in the source and in the target.
struct FieldPair
{
    // The two pointers must stay first: members are initialised in the order of declaration, and
    // all those below read them.
    const CDBField* from;
    const CDBField* to;
    // What is asked for every record, worked out once.
    int fromIndex = from->Index();
    int toIndex = to->Index();
    bool takesScripts = to->IsScriptField();
    bool hasDefault = !to->GetDefaultExpr().isEmpty();
    bool isElevation = from->Name().endsWith(u"ElevStr");
    bool takesValues = holdsSameValues(*from, *to);
};

/// How the records of one source table get into the target.
struct TableRepeatInfo
{
    CDBTable* target = nullptr;
    std::vector<FieldPair> fields;
    bool overwrite = false;
    QString keyField;
    // Stays empty in the modes without a key and when either table lacks the key field; every
    // record is then added as new.
    std::map<QString, HXVDBRecord> keyRecords;
};

/// Shapes get their scripts afterwards, from this product's strategies.
enum class Scripts { Copy, Null };

/// Empty unless the record has a script of its own.
QString getScript(const CDBField& field, HXVDBRecord record)
{
    const QString script = record.getScript(field.Index());
    // Text equal to the field's default, or found on a null field that has a null expression, does
    // not count as the record's own.
    const bool computed = !field.GetNullExpr().isEmpty() && record.isDataNull(field.Index());
    return computed || script == field.GetDefaultExpr() ? QString() : script;
}

class RecordCopy
{
public:
    explicit RecordCopy(const HXVReplaceScriptMethod& scripts)
        : m_scripts(scripts)
    {
    }

    void buildTableRepeatInfo(const CDBTable& source, CDBTable& target, const HXVDealRepeatMethod& repeats)
    {
        TableRepeatInfo info;
        QString keyField;
        const HXVDealRepeatMethod::Mode mode = repeats.repeatMode(source.Name(), keyField);
        // Without a plan, processAllRecord passes over the records of this table.
        if (mode == HXVDealRepeatMethod::Skip)
            return;
        // A property table is not cleared, because processRecord writes into its existing record.
        if (mode == HXVDealRepeatMethod::Replace && !target.IsPropTable())
            target.ClearRecord();
        if ((mode == HXVDealRepeatMethod::OverwriteByKey || mode == HXVDealRepeatMethod::KeepByKey)
            && source.GetField(keyField) && target.GetField(keyField)) {
            info.overwrite = mode == HXVDealRepeatMethod::OverwriteByKey;
            info.keyField = keyField;
            // If several target records share a key, the last one is matched.
            for (const HXVDBRecord record : target.GetAllRecords())
                info.keyRecords[record.getString(keyField)] = record;
        }

        info.target = &target;
        // Field 0 is left out: of four fields, 1, 2 and 3 are looked up. Those without a twin are
        // dropped.
        for (int i = 1; i < source.FieldCount(); ++i) {
            if (const CDBField* twin = target.GetField(source.GetField(i)->Name()))
                info.fields.push_back({source.GetField(i), twin});
        }
        m_tables[source.Index()] = std::move(info);
    }

    bool processAllRecord(const CDBTable& root) const
    {
        bool copied = true;
        for (const HXVDBRecord record : root.GetAllRecords()) {
            const auto info = m_tables.find(record.table()->Index());
            // The plan is looked up first, so that a record of a skipped table is not tested, and
            // not reported, as discarded.
            if (info != m_tables.end() && !m_rules.isDiscardData(record))
                copied &= processRecord(record, info->second);
        }
        return copied;
    }

private:
    bool processRecord(HXVDBRecord record, const TableRepeatInfo& info) const
    {
        // A match is either overwritten or, under KeepByKey, left alone, which counts as success.
        // Only records that the target held before the copy can match, since new ones are not
        // entered in keyRecords.
        if (!info.keyRecords.empty()) {
            if (const auto held = info.keyRecords.find(record.getString(info.keyField));
                held != info.keyRecords.end())
                return !info.overwrite || copyDBRecord(record, held->second, info, Scripts::Copy);
        }
        if (info.target->IsPropTable())
            return copyDBRecord(record, info.target->GetPropRecord(), info, Scripts::Copy);

        const HXVDBRecord copy = info.target->NewRecord();
        const bool copied = copyDBRecord(
            record, copy, info, DiscardRules::isShapeTable(record.table()) ? Scripts::Null : Scripts::Copy);
        copy.add();
        return copied;
    }

    bool copyDBRecord(HXVDBRecord from, HXVDBRecord to, const TableRepeatInfo& info, Scripts scripts) const
    {
        bool copied = true;
        for (const FieldPair& field : info.fields) {
            // An empty script means there is nothing of the record's own to carry over, so the
            // data decides. When replaceScript refuses a script, the field is left untouched and
            // the copy still counts as good.
            QString script = field.takesScripts ? getScript(*field.from, from) : QString();
            if (script.isEmpty())
                copyData(from, to, field);
            else if (scripts == Scripts::Null)
                to.setNull(field.toIndex);
            else if (m_scripts.replaceScript(info.target->Name(), field.to->Name(), script))
                copied &= to.setScript(field.toIndex, script);
        }
        return copied;
    }

    static void copyData(HXVDBRecord from, HXVDBRecord to, const FieldPair& field)
    {
        const QVariant data = from.data(field.fromIndex);
        if (!data.isValid()) {
            if (field.isElevation && from.isNull(field.fromIndex))
                to.setString(field.toIndex, "");
            else if (field.hasDefault || to.exists()) // a new record holds nothing but its defaults
                to.setNull(field.toIndex);
        } else if (field.hasDefault && !from.getScript(field.fromIndex).isEmpty()) {
            // The source value rests on a script, so the target gets its own default expression
            // instead of a fixed number.
            to.setScript(field.toIndex, field.to->GetDefaultExpr());
        } else if (field.takesValues) {
            // Data of a type that does not fit is left out, and the field keeps what it has.
            to.setValue(field.toIndex, data);
        }
    }

    const HXVReplaceScriptMethod& m_scripts;
    const DiscardRules m_rules;
    std::map<int, TableRepeatInfo> m_tables; ///< by the index of the source table
};

} // namespace

bool copyCivilRecords(const vtx::CDatabase& source, vtx::CDatabase& target,
                      const HXVDealRepeatMethod& repeats, const HXVReplaceScriptMethod& scripts)
{
    RecordCopy copy(scripts);
    for (int i = 0; i < source.TableCount(); ++i) {
        const CDBTable& table = *source.GetTable(i);
        // Source tables without records get no plan, so their twins are not cleared even in
        // Replace mode.
        if (CDBTable* twin = target.GetTable(table.Name()); twin && table.RecordCount() > 0)
            copy.buildTableRepeatInfo(table, *twin, repeats);
    }

    bool copied = true;
    for (int i = 0; i < source.TableCount(); ++i) {
        // Derived tables are reached through their root; visiting them here as well would copy
        // their records twice.
        if (!source.GetTable(i)->ParentTable())
            copied &= copy.processAllRecord(*source.GetTable(i));
    }
    return copied;
}
