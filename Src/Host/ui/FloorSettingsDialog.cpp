/*
 * Lets the user edit the names and heights of the storeys in a table and writes them to the model
 * as one undo step. The table is the working copy: typedHeights() reads it, showBases() previews
 * the resulting base elevations, and accept() validates it before it touches the model. The id
 * kept in each name cell links a row to its floor. showFloorSettings() runs the dialog and reports
 * the outcome to a waiting callback, also when silent mode refuses it.
 */
#include "FloorSettingsDialog.h"

#include "Host/model/CommandLog.h"
#include "Host/model/StoreyHeights.h"
#include "host/HXVCore.h"
#include "host/HXVService.h"
#include "host/HXVWidgets.h"
#include "host/NVAErrorCode.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace host {
namespace {

// The table's columns in order; the header labels in the constructor must follow it.
enum Column { Name, Bottom, Height };

constexpr char kFloorSettingAction[] = "CVK_FloorSettingAc";

QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// The rows are filled before itemChanged is connected; otherwise showBases() would run while cells
// it reads are still missing.
FloorSettingsDialog::FloorSettingsDialog(IHXVService* service, QWidget* parent)
    : HXVDialog(parent, "楼层设置", true)
    , m_service(service)
    , m_table(new QTableWidget(this))
{
    const QList<IHXVFloor*> floors = service->model()->floors();
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({"名称", "底标高(mm)", "层高(mm)"});
    m_table->setRowCount(floors.size());
    // From the top down, as the storeys stand.
    for (int row = 0; row < floors.size(); ++row) {
        // The last floor of the list goes into the first row: with three floors, row 0 shows
        // floors[2] and row 2 shows floors[0].
        const IHXVFloor* floor = floors[floors.size() - 1 - row];
        auto* name = new QTableWidgetItem(floor->name());
        // The row is found again by this id, since the name can be edited.
        name->setData(Qt::UserRole, floor->id());
        m_table->setItem(row, Name, name);
        m_table->setItem(row, Bottom, readOnlyItem(QString::number(floor->bottomElevation())));
        auto* height = new QTableWidgetItem;
        // Stored as a number rather than text, so the cell gets a numeric editor and
        // typedHeights() reads a double back.
        height->setData(Qt::EditRole, floor->height());
        m_table->setItem(row, Height, height);
    }
    // The bases follow the heights as they are typed, as 确定 will place the storeys.
    connect(m_table, &QTableWidget::itemChanged, this, [this](const QTableWidgetItem* item) {
        if (item->column() == Height)
            showBases();
    });
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FloorSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FloorSettingsDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(480, 360);
}

StoreyHeights FloorSettingsDialog::typedHeights() const
{
    StoreyHeights heights;
    for (int row = 0; row < m_table->rowCount(); ++row)
        heights.insert(m_table->item(row, Name)->data(Qt::UserRole).toLongLong(),
                       m_table->item(row, Height)->data(Qt::EditRole).toDouble());
    return heights;
}

void FloorSettingsDialog::showBases()
{
    const QHash<qint64, double> bases = basesAfter(m_service->model(), typedHeights());
    // Writing the bases would emit itemChanged for each row. Only the table widget's signals are
    // held back, not its model's, so the cells still repaint.
    const QSignalBlocker blocker(m_table);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const qint64 floorId = m_table->item(row, Name)->data(Qt::UserRole).toLongLong();
        m_table->item(row, Bottom)->setText(QString::number(bases.value(floorId)));
    }
}

void FloorSettingsDialog::accept()
{
    // All rows are checked before anything is changed, so a refusal here leaves the model as it
    // was and the dialog open.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const double height = m_table->item(row, Height)->data(Qt::EditRole).toDouble();
        if (m_table->item(row, Name)->text().trimmed().isEmpty() || height <= 0) {
            HXVMessageBox::warning(this, "楼层设置", "楼层须有名称，层高须大于0");
            // If both the name and the height are wrong, the height is selected first.
            m_table->setCurrentCell(row, height <= 0 ? Height : Name);
            return;
        }
    }

    const StoreyHeights heights = typedHeights();
    auto& log = static_cast<CommandLog&>(*m_service->commandLog());
    // Heights and names are changed inside one entry, so a single undo takes both back. Both ways
    // out below must close it.
    log.beginEntry();
    if (const std::optional<TooLowStorey> tooLow = setStoreyHeights(m_service->model(), heights)) {
        // The entry is closed on refusal too, and the dialog stays open with the offending height
        // selected.
        log.endEntryUnlessEmpty({}, {});
        HXVMessageBox::warning(this, "楼层设置", tooLow->text());
        for (int row = 0; row < m_table->rowCount(); ++row) {
            if (m_table->item(row, Name)->data(Qt::UserRole).toLongLong() == tooLow->floor->id())
                m_table->setCurrentCell(row, Height);
        }
        return;
    }
    for (int row = 0; row < m_table->rowCount(); ++row) {
        IHXVFloor* floor =
            m_service->model()->findFloor(m_table->item(row, Name)->data(Qt::UserRole).toLongLong());
        const QString name = m_table->item(row, Name)->text().trimmed();
        // Setting only names that differ keeps an unchanged floor out of the entry.
        if (floor && floor->name() != name)
            floor->setName(name);
    }
    // If the user changed nothing, no undo step appears.
    log.endEntryUnlessEmpty("撤消 楼层设置", "恢复 楼层设置");
    HXVDialog::accept();
}

void showFloorSettings(IHXVService* service)
{
    // The callback is taken before silent mode is tested, so that a refusal can be answered as
    // well. Without a message id it stays empty, and nobody is answered.
    HXVSystemOptions* options = HXVSystemOptions::getInstance();
    const HXVSystemOptions::SysCallback answer = options->getSysOption("NVAMsgId").toULongLong() != 0
                                                     ? options->takeSysCallback(kFloorSettingAction)
                                                     : HXVSystemOptions::SysCallback();
    // Refused, not accepted: in silent mode the settings cannot be shown.
    const QString refusal = "静默模式下不能打开楼层设置";
    if (hxv::refusedInSilentMode(refusal)) {
        if (answer)
            answer(int(EnNVAMsgErrorCode::Failed), refusal);
        return;
    }
    FloorSettingsDialog dialog(service, g_pMainWindow);
    const int code = dialog.exec() == QDialog::Accepted ? 0 : 1;
    if (answer)
        answer(code, {});
}

} // namespace host
