#pragma once

#include "Host/rebar/SettingsTable.h"

#include <QWidget>

class IHXVService;
class QLabel;
class QTableWidget;

namespace host {

/// The one editor of the settings tables: a row of cells for each row of the table, with a note on what holds
/// where the rows say nothing. While it has no changes of its own, it follows the table.
class SettingsEditor final : public QWidget, private IHXVRelaDataListener
{
    Q_OBJECT

public:
    SettingsEditor(IHXVService* service, const SettingsTable& table, QWidget* parent);
    ~SettingsEditor() override;

    bool hasChanges() const;
    /// Stores the changes in one undo step. False, after saying why, when a value is refused; the changes
    /// stay.
    bool apply();

    void addRow();
    /// Those with a selected cell.
    void removeSelectedRows();

private:
    void onCalculate() override;

    void load();
    void appendRow(const SettingsTable::Row& row);
    std::vector<SettingsTable::Row> rows() const;
    QVariant valueAt(int row, int column) const;

    IHXVService* m_service;
    const SettingsTable& m_table;
    QTableWidget* m_cells;
    std::vector<HXVDBRecord> m_records; ///< of the shown rows
    std::vector<HXVDBRecord> m_removed;
    std::vector<SettingsTable::Row> m_loaded;
};

} // namespace host
