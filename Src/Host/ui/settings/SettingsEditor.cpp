/*
 * Edits the rows of a SettingsTable in a grid and writes them to the model in one undoable step.
 * load() fills the grid and remembers its contents in m_loaded; rows() reads the grid back, and
 * hasChanges() compares the two. m_records runs parallel to the grid's rows and ties each to its
 * record, so rows must be added and removed in both together. Stored rows that the user removes
 * wait in m_removed until apply() writes them. When the model calculates, the grid is reloaded
 * only if it holds no unsaved edits.
 */
#include "SettingsEditor.h"

#include "Host/model/CommandLog.h"
#include "host/HXVControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace host {
namespace {

using Kind = SettingsTable::Kind;

bool sameRows(const std::vector<SettingsTable::Row>& a, const std::vector<SettingsTable::Row>& b)
{
    // With both ends given, lists of different length are unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.record == y.record && x.values == y.values;
    });
}

} // namespace

SettingsEditor::SettingsEditor(IHXVService* service, const SettingsTable& table, QWidget* parent)
    : QWidget(parent)
    , m_service(service)
    , m_table(table)
    , m_cells(new QTableWidget(this))
{
    m_cells->setObjectName("Cells");
    m_cells->setColumnCount(int(table.columns().size()));
    QStringList headers;
    for (const SettingsTable::Column& column : table.columns())
        headers << column.header;
    m_cells->setHorizontalHeaderLabels(headers);
    // Hidden columns still carry their values, which rows() reads like the others.
    for (int column = 0; column < m_cells->columnCount(); ++column)
        m_cells->setColumnHidden(column, table.columns()[column].kind == Kind::Hidden);
    m_cells->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_cells->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* note = new QLabel(table.note(), this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_cells);
    if (table.canAddRows()) {
        auto* add = new QPushButton("添加", this);
        add->setObjectName("Add");
        auto* remove = new QPushButton("删除", this);
        remove->setObjectName("Remove");
        connect(add, &QPushButton::clicked, this, &SettingsEditor::addRow);
        connect(remove, &QPushButton::clicked, this, &SettingsEditor::removeSelectedRows);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(add);
        buttons->addWidget(remove);
        buttons->addStretch();
        layout->addLayout(buttons);
    }
    layout->addWidget(note);

    load();
    m_service->model()->listenerManager()->addListener(this, HXVListenTo::Everything);
}

SettingsEditor::~SettingsEditor()
{
    // The model's manager was given a pointer to this widget, which must not outlive it.
    m_service->model()->listenerManager()->removeListener(this);
}

bool SettingsEditor::hasChanges() const
{
    return !m_removed.empty() || !sameRows(rows(), m_loaded);
}

// True also when there was nothing to write. False means that the table refused the rows; the
// edits then stay, with the refused cell made current.
bool SettingsEditor::apply()
{
    if (!hasChanges())
        return true;
    const std::vector<SettingsTable::Row> shown = rows();
    if (const std::optional<SettingsTable::Refusal> refusal = m_table.check(shown)) {
        HXVMessageBox::warning(window(), m_table.name(), refusal->text);
        m_cells->setCurrentCell(refusal->row, refusal->column);
        // A choice cell is a widget of its own, so it needs the focus besides being current.
        if (QWidget* choice = m_cells->cellWidget(refusal->row, refusal->column))
            choice->setFocus();
        return false;
    }
    // A change in the grid need not be one for the table; then no undo entry is begun.
    if (m_table.differs(shown, m_removed)) {
        auto& log = static_cast<CommandLog&>(*m_service->commandLog());
        log.beginEntry();
        // Until load() runs, the grid still counts as changed, so an onCalculate() during the
        // write leaves it and m_removed alone.
        m_table.write(Model::of(m_service->model()), shown, m_removed);
        log.endEntryUnlessEmpty("撤消 " + m_table.name(), "恢复 " + m_table.name());
    }
    // Reading back makes the grid, m_loaded and m_removed match the model again.
    load();
    return true;
}

void SettingsEditor::addRow()
{
    // The new row is worked out from the rows as shown, including unsaved ones.
    appendRow(m_table.newRow(rows()));
    m_cells->setCurrentCell(m_cells->rowCount() - 1, 0);
}

void SettingsEditor::removeSelectedRows()
{
    std::vector<int> selected;
    for (const QModelIndex& index : m_cells->selectionModel()->selectedIndexes())
        selected.push_back(index.row());
    // The current row goes too, even if it is not among the selected ones.
    if (const QModelIndex current = m_cells->currentIndex(); current.isValid())
        selected.push_back(current.row());
    // One row appears once per selected cell, so duplicates are dropped. Going from the bottom up
    // keeps the remaining numbers valid: for rows 1 and 3, removing 1 first would turn 3 into 2.
    std::sort(selected.begin(), selected.end(), std::greater<>());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (const int row : selected) {
        // A row without a record was never stored, so there is nothing to delete from the model.
        if (m_records[row])
            m_removed.push_back(m_records[row]);
        m_records.erase(m_records.begin() + row);
        m_cells->removeRow(row);
    }
}

void SettingsEditor::onCalculate()
{
    if (!hasChanges())
        load();
}

void SettingsEditor::load()
{
    // This also deletes the old items and combo boxes.
    m_cells->setRowCount(0);
    m_records.clear();
    m_removed.clear();
    for (const SettingsTable::Row& row : m_table.read(Model::of(m_service->model())))
        appendRow(row);
    // Taken from the grid, not from the table, because editable cells give back text: a stored
    // number 5 returns as "5". Like is thus compared with like.
    m_loaded = rows();
}

// `row.values` must hold one value per column, in the order of the columns.
void SettingsEditor::appendRow(const SettingsTable::Row& row)
{
    const int at = m_cells->rowCount();
    m_cells->insertRow(at);
    m_records.push_back(row.record);
    for (int column = 0; column < m_cells->columnCount(); ++column) {
        const SettingsTable::Column& field = m_table.columns()[column];
        const QVariant value = row.values[column];
        if (field.kind != Kind::Choice) {
            auto* cell = new QTableWidgetItem(value.toString());
            // The text is for display; the value itself is kept beside it, so fixed and hidden
            // cells return it with its type intact.
            cell->setData(Qt::UserRole, value);
            if (field.kind == Kind::Fixed || field.kind == Kind::Hidden)
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            m_cells->setItem(at, column, cell);
            continue;
        }
        auto* choice = new QComboBox;
        for (const SettingsTable::Choice& entry : field.choices)
            choice->addItem(entry.text, entry.value);
        // A value that the window does not know stays as it is.
        if (choice->findData(value) < 0)
            choice->addItem(value.toString(), value);
        choice->setCurrentIndex(choice->findData(value));
        // The table takes ownership of the combo box.
        m_cells->setCellWidget(at, column, choice);
    }
}

std::vector<SettingsTable::Row> SettingsEditor::rows() const
{
    std::vector<SettingsTable::Row> shown;
    for (int row = 0; row < m_cells->rowCount(); ++row) {
        SettingsTable::Row values{m_records[row], {}};
        for (int column = 0; column < m_cells->columnCount(); ++column)
            values.values.append(valueAt(row, column));
        shown.push_back(values);
    }
    return shown;
}

QVariant SettingsEditor::valueAt(int row, int column) const
{
    // Without a combo box the cast gives null, and the cell then has the item that appendRow()
    // set.
    if (const auto* choice = qobject_cast<const QComboBox*>(m_cells->cellWidget(row, column)))
        return choice->currentData();
    const QTableWidgetItem* cell = m_cells->item(row, column);
    const Kind kind = m_table.columns()[column].kind;
    // Hidden and fixed cells keep the value itself; the others, what was typed.
    return kind == Kind::Fixed || kind == Kind::Hidden ? cell->data(Qt::UserRole) : QVariant(cell->text());
}

} // namespace host
