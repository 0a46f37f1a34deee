/*
 * Adds a direction and sub-type check boxes to the numbering window for beams. The ticks travel in
 * two forms: as a text such as "1,0" to and from the settings, and as a bit mask that selects a
 * code for the pick. subTypeBoxes() fixes the order of both forms, and leaves out the third box
 * unless the window is for foundation beams.
 */
#include "TDRBeamNumberFrm.h"
#include "ui_TDRBeamNumberFrm.h"

#include "host/PickCodes.h"

namespace {

constexpr QSize kWindowSize(310, 370);

} // namespace

TDRBeamNumberFrm::TDRBeamNumberFrm(IHXVService* service, IWNZUIService*, QWidget* parent, int elementType)
    : TDRChainNumberFrmBase(service, parent, elementType)
    , ui(std::make_unique<Ui::TDRBeamNumberFrm>())
{
    setUp(*ui, kWindowSize);
    setUpDirectionBox(ui->comboBox_Dir, {"任意方向梁", "X向梁", "Y向梁"});
    for (const QCheckBox* box : subTypeBoxes())
        connect(box, &QCheckBox::stateChanged, this, &TDRBeamNumberFrm::onMeageStateChanged);
}

TDRBeamNumberFrm::~TDRBeamNumberFrm()
{
    // Has to happen here and not in a base destructor: the callbacks given to the pick read the
    // check boxes, and ui is destroyed before the base destructors run.
    endOwnPick();
}

void TDRBeamNumberFrm::loadSettings()
{
    if (isFoundation()) {
        ui->checkBox_subType1->setText("基础梁");
        ui->checkBox_subType2->setText("基础次梁");
        ui->checkBox_subType3->setText("承台梁");
    } else {
        ui->checkBox_subType3->hide();
    }
    TDRNumberFrmBase::loadSettings();

    const QStringList entries = setting()->getSubTypeCheckedInfo().split(',', Qt::SkipEmptyParts);
    const QList<QCheckBox*> boxes = subTypeBoxes();
    // Entries match boxes by position. A box without an entry keeps its state, and an entry that
    // is not a number unticks its box.
    for (int i = 0; i < std::min(entries.size(), boxes.size()); ++i)
        boxes[i]->setChecked(entries[i].toInt() != 0);
}

bool TDRBeamNumberFrm::settingsDiffer() const
{
    // The ticks are compared as text, so a stored "1" differs from "1,0" although the same box is
    // ticked.
    return TDRNumberFrmBase::settingsDiffer() || subTypeText() != setting()->getSubTypeCheckedInfo();
}

void TDRBeamNumberFrm::storeSettings()
{
    TDRNumberFrmBase::storeSettings();
    setting()->setSubTypeCheckedInfo(subTypeText());
}

QStringList TDRBeamNumberFrm::mergeRules() const
{
    return {"同名梁纵筋结果相同，同编号", "同名梁纵筋加箍筋结果相同，同编号"};
}

QString TDRBeamNumberFrm::pickCommandName() const
{
    return isClearing() ? "TDRCMD_EDIT_CLEARBEAMNUMBER" : "TDRCMD_EDIT_MODIFYBEAMNUM";
}

void TDRBeamNumberFrm::narrowPick(HXVPickCallbacks& callbacks) const
{
    TDRChainNumberFrmBase::narrowPick(callbacks);
    // While clearing, neither this class nor its direct base sets a callback here, so the chosen
    // direction and sub-types do not narrow the pick.
    if (!isClearing()) {
        callbacks.direction = directionCallback();
        callbacks.subTypeMask = subTypeMaskCallback();
    }
}

std::function<int()> TDRBeamNumberFrm::subTypeMaskCallback() const
{
    return pickLink().codeCallback([this] { return subTypeMask(); });
}

QList<QCheckBox*> TDRBeamNumberFrm::subTypeBoxes() const
{
    QList<QCheckBox*> boxes{ui->checkBox_subType1, ui->checkBox_subType2};
    if (isFoundation())
        boxes << ui->checkBox_subType3;
    return boxes;
}

QString TDRBeamNumberFrm::subTypeText() const
{
    QStringList entries;
    for (const QCheckBox* box : subTypeBoxes())
        entries << (box->isChecked() ? "1" : "0");
    return entries.join(',');
}

int TDRBeamNumberFrm::subTypeMask() const
{
    const QList<QCheckBox*> boxes = subTypeBoxes();
    int checked = 0;
    // The first box is bit 0: with the first and third ticked, checked is 1 | 4 = 5. It can reach
    // 3 for beams and 7 for foundation beams, so the code tables need 4 and 8 entries.
    for (int i = 0; i < boxes.size(); ++i)
        checked |= int(boxes[i]->isChecked()) << i;
    return isFoundation() ? kFoundationBeamSubTypeCodes[checked] : kBeamSubTypeCodes[checked];
}
