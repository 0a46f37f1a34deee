/*
 * Reads the line-based declaration of a database and adds what the database lacks of it.
 * applySchema feeds the lines in order to a SchemaApplier, which remembers the current tables, the
 * current row fields and what it has added itself. Order therefore matters: a table line comes
 * before its fields, and a parent before its children. What was there before the run keeps its
 * description and gets no rows, so applying a declaration again changes nothing.
 */
#include "Schema.h"

#include "Files.h"
#include "KSTW_p.h"
#include "Records.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

using vtx::CDBField;
using vtx::CDBTable;
using vtx::FieldType;

namespace host {
namespace {

const QHash<QString, FieldType> kFieldKeywords = {
    {"int", FieldType::Int},   {"int64", FieldType::Int64}, {"double", FieldType::Double},
    {"text", FieldType::Text}, {"bool", FieldType::Bool},   {"stream", FieldType::Stream},
};

class SchemaApplier
{
public:
    explicit SchemaApplier(vtx::CDatabase& database)
        : m_database(database)
    {
    }

    bool hasAddedAnything() const { return !m_added.isEmpty(); }

    // The first word chooses the case. "default A B = x" gives the names A and B and the text "x"
    // after the equals sign; "link A: T" gives A and the table T.
    void applyLine(const QString& line)
    {
        const QString keyword = line.section(' ', 0, 0);
        const QString rest = line.section(' ', 1);
        // Cutting at the equals sign first keeps a colon inside an expression out of the names.
        const QStringList names = rest.section('=', 0, 0).section(':', 0, 0).split(' ', Qt::SkipEmptyParts);
        const QString afterColon = rest.section(':', 1).trimmed();
        const QString afterEquals = rest.section('=', 1).trimmed();

        if (keyword == "table" || keyword == "single") {
            m_tables.clear();
            for (const QString& name : names)
                addTable(name, afterColon, keyword == "single");
        } else if (keyword == "kind") {
            // "kind Pump: Base" makes PumpElement under BaseElement and PumpEdo under BaseEdo.
            // Without a parent they go under Element and ElementDrawObj.
            m_tables.clear();
            for (const QString& name : names) {
                addTable(name + "Element", afterColon + "Element");
                addTable(name + "Edo", afterColon.isEmpty() ? "ElementDrawObj" : afterColon + "Edo");
            }
        } else if (kFieldKeywords.contains(keyword)) {
            forEachField(names, kFieldKeywords[keyword], [](CDBField::Private&) {});
        } else if (keyword == "link") {
            forEachField(names, FieldType::Int64,
                         [&](CDBField::Private& field) { field.linkTable = afterColon; });
        } else if (keyword == "script") {
            forEachField(names, FieldType::Stream,
                         [](CDBField::Private& field) { field.isScriptField = true; });
        } else if (keyword == "default") {
            // Text matters only if the field does not exist yet; a field declared by an earlier
            // line keeps its type.
            forEachField(names, FieldType::Text,
                         [&](CDBField::Private& field) { field.defaultValue = afterEquals; });
        } else if (keyword == "computed") {
            forEachField(names, FieldType::Text,
                         [&](CDBField::Private& field) { field.nullValue = afterEquals; });
        } else if (keyword == "rows") {
            // These names hold for all value lines until the next "rows" line, even across a new
            // table line.
            m_rowFields = names;
        } else {
            // A line with an unknown keyword lands here too, and stops the program if it does not
            // parse as a row.
            addRow(line);
        }
    }

private:
    void addTable(const QString& name, const QString& parentName, bool isPropTable = false)
    {
        CDBTable* table = m_database.GetTable(name);
        if (!table) {
            CDBTable* parent = m_database.GetTable(parentName);
            Q_ASSERT_X(parent || parentName.isEmpty(), "schema", qPrintable(parentName));
            table = m_database.AddTable(name, parent);
            table->d->isPropTable = isPropTable;
            m_added << table;
        }
        // A table that existed already becomes current as well, so that the following lines can
        // add the fields it lacks.
        m_tables.push_back(table);
    }

    /// A field that the database had already stays as it is.
    void forEachField(const QStringList& names, FieldType type,
                      const std::function<void(CDBField::Private&)>& describe)
    {
        for (CDBTable* table : m_tables) {
            for (const QString& name : names) {
                if (!table->GetField(name))
                    m_added << table->AddField(name, type);
                // A new table can inherit a field that the database had before. It may still
                // describe its own copy, and forFamily passes that on to the tables derived from
                // it.
                if (m_added.contains(table) || m_added.contains(table->GetField(name)))
                    table->GetField(name)->d->forFamily(describe);
            }
        }
    }

    void addRow(const QString& line)
    {
        // The line is the inside of a JSON array: 1, "Pump", null fills three row fields, the last
        // with an empty QVariant. A count that differs from the row fields is fatal.
        const QVariantList values =
            QJsonDocument::fromJson('[' + line.toUtf8() + ']').array().toVariantList();
        if (values.isEmpty() || values.size() != m_rowFields.size())
            qFatal("Malformed schema line: %s", qUtf8Printable(line));
        for (CDBTable* table : m_tables) {
            // Rows go only into tables made in this run; otherwise every run would add them again.
            if (!m_added.contains(table))
                continue;
            const HXVDBRecord record = table->NewRecord();
            for (int i = 0; i < values.size(); ++i)
                record.setValue(m_rowFields[i], values[i].isNull() ? QVariant() : values[i]);
            record.add();
        }
    }

    vtx::CDatabase& m_database;
    std::vector<CDBTable*> m_tables; ///< those that the following lines describe
    QStringList m_rowFields;
    QSet<const void*> m_added; ///< tables and fields
};

} // namespace

QString schemaOf(const QString& databaseName)
{
    // "x/ProjectData.ZVS" leads to ":/schema/ProjectData.schema".
    return QString::fromUtf8(
        readFile(":/schema/" + QFileInfo(databaseName).baseName() + ".schema").value_or(""));
}

// Works from the text alone, without a database. It has to know the same table keywords, and the
// same endings for "kind", as applyLine does.
QSet<QString> tablesOf(const QString& declaration)
{
    QSet<QString> tables;
    for (const QString& rawLine : declaration.split('\n')) {
        const QString line = rawLine.trimmed().toLower();
        const QString keyword = line.section(' ', 0, 0);
        const QStringList names = line.section(' ', 1).section(':', 0, 0).split(' ', Qt::SkipEmptyParts);
        for (const QString& name : names) {
            if (keyword == "table" || keyword == "single") {
                tables << name;
            } else if (keyword == "kind") {
                tables << name + "element" << name + "edo";
            }
        }
    }
    return tables;
}

bool applySchema(vtx::CDatabase& database, const QString& declaration)
{
    // Holds one edit open around all the lines, and ends it on return.
    const ScopedEdit edit(database);
    SchemaApplier applier(database);
    for (const QString& rawLine : declaration.split('\n')) {
        if (const QString line = rawLine.trimmed(); !line.isEmpty() && !line.startsWith('#'))
            applier.applyLine(line);
    }
    return applier.hasAddedAnything();
}

} // namespace host
