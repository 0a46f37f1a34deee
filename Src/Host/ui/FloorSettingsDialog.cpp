#include "FloorSettingsDialog.h"

#include "Host/model/CommandLog.h"
#include "Host/model/Model.h"
#include "Host/store/Records.h"
#include "host/FloorCopy.h"
#include "host/HXVCore.h"
#include "host/HXVService.h"
#include "host/HXVWidgets.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace host {
namespace {

enum Column { Name, Bottom, Height };

constexpr char kFloorSettingAction[] = "CVK_FloorSettingAc";

/// An offset closer than half a millimetre to the old storey height counts as at the top.
constexpr double kLevelTolerance = 0.5;

QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

/// Whether a member at the top of its storey hangs from it, and so keeps its depth when the top moves, or
/// stands on the storey's floor and is stretched. Columns and walls stand, beams and slabs hang, whatever
/// their offsets have come to be; another member stands when its foot is at the base or below.
bool hangsFromTop(const IHXVElementDrawObj* object, const HXVDBRecord& shape)
{
    const int type = object->elementType();
    if (isColumnElementType(object) || type == TElementType::ShearWall)
        return false;
    if (isBeamElementType(object) || type == TElementType::Slab)
        return true;
    return shape.isNull(u"BottomOffset") || shape.getDouble(u"BottomOffset") > kLevelTolerance;
}

/// A member's offsets go from the base of its storey, so those whose top stood at the storey's top are
/// brought to the new one; those that hang from it move with it. The others keep their offsets.
void followStoreyTop(IHXVModel* model, const IHXVFloor* floor, double oldHeight, double newHeight)
{
    QSet<qint64> moved; // a shape that several objects share moves once
    for (const IHXVElementDrawObj* object : Model::of(model).drawObjs().query(floor->id(), kAnyElementType)) {
        const HXVDBRecord shape = object->record().masterRecord(u"ShapeID");
        // Without a top of its own, a shape lies at the top of its storey, and its top follows by itself.
        const bool hasTop = !shape.isNull(u"TopOffset");
        if (!shape || (hasTop && std::abs(shape.getDouble(u"TopOffset") - oldHeight) > kLevelTolerance)
            || moved.contains(shape.id()))
            continue;
        moved.insert(shape.id());
        const bool hangs = hangsFromTop(object, shape);
        if (hasTop)
            shape.setDouble(u"TopOffset", newHeight);
        if (hangs && !shape.isNull(u"BottomOffset"))
            shape.setDouble(u"BottomOffset", shape.getDouble(u"BottomOffset") + newHeight - oldHeight);
    }
}

} // namespace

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
        const IHXVFloor* floor = floors[floors.size() - 1 - row];
        auto* name = new QTableWidgetItem(floor->name());
        name->setData(Qt::UserRole, floor->id());
        m_table->setItem(row, Name, name);
        m_table->setItem(row, Bottom, readOnlyItem(QString::number(floor->bottomElevation())));
        auto* height = new QTableWidgetItem;
        height->setData(Qt::EditRole, floor->height());
        m_table->setItem(row, Height, height);
    }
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

void FloorSettingsDialog::accept()
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const double height = m_table->item(row, Height)->data(Qt::EditRole).toDouble();
        if (m_table->item(row, Name)->text().trimmed().isEmpty() || height <= 0) {
            HXVMessageBox::warning(this, "楼层设置", "楼层须有名称，层高须大于0");
            m_table->setCurrentCell(row, height <= 0 ? Height : Name);
            return;
        }
    }

    QHash<qint64, int> rows;
    for (int row = 0; row < m_table->rowCount(); ++row)
        rows.insert(m_table->item(row, Name)->data(Qt::UserRole).toLongLong(), row);

    auto& log = static_cast<CommandLog&>(*m_service->commandLog());
    log.beginEntry();
    // The storeys of a region stand on each other: a floor that grows or shrinks takes those above it along.
    for (const HXVFloorList& list : HXVFloorList::listsOf(m_service->model())) {
        double lift = 0;
        for (IHXVFloor* floor : list.floors()) {
            if (lift != 0)
                Model::of(m_service->model())
                    .table(u"Floor")
                    .FindByID(floor->id())
                    .setDouble(u"BottomElev", floor->bottomElevation() + lift);
            const auto row = rows.constFind(floor->id());
            if (row == rows.cend())
                continue;
            const QString name = m_table->item(*row, Name)->text().trimmed();
            if (floor->name() != name)
                floor->setName(name);
            HXVFloorValues values = floor->values();
            if (const double height = m_table->item(*row, Height)->data(Qt::EditRole).toDouble();
                values.height != height) {
                followStoreyTop(m_service->model(), floor, values.height, height);
                lift += (height - values.height) * floor->standardCount();
                values.height = height;
                floor->setValues(values);
            }
        }
    }
    log.endEntryUnlessEmpty("撤消 楼层设置", "恢复 楼层设置");
    HXVDialog::accept();
}

void showFloorSettings(IHXVService* service)
{
    HXVSystemOptions* options = HXVSystemOptions::getInstance();
    const HXVSystemOptions::SysCallback answer = options->getSysOption("NVAMsgId").toULongLong() != 0
                                                     ? options->takeSysCallback(kFloorSettingAction)
                                                     : HXVSystemOptions::SysCallback();
    int code = 0;
    if (!hxv::refusedInSilentMode("静默模式下不能打开楼层设置")) {
        FloorSettingsDialog dialog(service, g_pMainWindow);
        code = dialog.exec() == QDialog::Accepted ? 0 : 1;
    }
    if (answer)
        answer(code, {});
}

} // namespace host
