#pragma once

// The settings tables that the bar rules read, as their windows edit them: which rows, which fields, and what
// each may hold. The window shows the rows and hands them back; Docs/column-rules.md says what they do.

#include "Host/model/Model.h"

#include <QVariantList>

#include <functional>
#include <optional>

namespace host {

class SettingsTable
{
public:
    enum class Kind {
        Hidden,  ///< stored, not shown
        Fixed,   ///< shown, not edited
        Number,  ///< a number typed in
        Integer, ///< a whole number typed in
        Choice,  ///< one of the choices
    };
    struct Choice
    {
        QString text;
        int value;
    };
    struct Column
    {
        QString field;
        QString header;
        Kind kind = Kind::Fixed;
        double minimum = 0;
        double maximum = 0;
        std::vector<Choice> choices;
    };
    /// A row as the window shows it: its record, null for one not stored yet, and a value for each column.
    /// The value of a number is its text, as typed; that of a choice is the choice's value.
    struct Row
    {
        HXVDBRecord record;
        QVariantList values;
    };
    /// Why the rows cannot be stored, and at which cell.
    struct Refusal
    {
        int row;
        int column;
        QString text;
    };

    static const SettingsTable& bends();
    static const SettingsTable& joints();
    static const SettingsTable& modulus();

    const QString& name() const { return m_name; }
    const std::vector<Column>& columns() const { return m_columns; }
    /// What holds for what the rows do not cover.
    const QString& note() const { return m_note; }
    bool canAddRows() const { return m_canAddRows; }

    /// The stored rows; where there are none, those that the rules take instead, not stored yet.
    std::vector<Row> read(const Model& model) const;
    /// A row to add after `rows`.
    Row newRow(const std::vector<Row>& rows) const;
    /// The first cell or row that cannot be stored.
    std::optional<Refusal> check(const std::vector<Row>& rows) const;
    /// Whether storing the rows would change anything.
    bool differs(const std::vector<Row>& rows, const std::vector<HXVDBRecord>& removed) const;
    /// Stores what differs from the records, adds the new rows and erases the removed records. The rows must
    /// pass the check.
    void write(Model& model, const std::vector<Row>& rows, const std::vector<HXVDBRecord>& removed) const;

private:
    using RowRule = std::function<std::optional<Refusal>(const SettingsTable&, const std::vector<Row>&)>;

    SettingsTable() = default;

    /// The value that a column shows for a record.
    QVariant shownValue(HXVDBRecord record, const Column& column) const;
    /// The value that a cell stores; invalid when the cell cannot be stored.
    QVariant storedValue(const QVariant& shown, const Column& column) const;

    QString m_name;
    QString m_table;
    std::vector<Column> m_columns;
    QString m_note;
    bool m_canAddRows = false;
    /// Only the rows with this value in this field belong to the window; new rows get it.
    QString m_filterField;
    QVariant m_filterValue;
    /// A field that numbers the rows; a new row takes the next number.
    QString m_numberField;
    std::function<std::vector<Row>(const SettingsTable&)> m_defaultRows;
    RowRule m_rowRule;
};

} // namespace host
