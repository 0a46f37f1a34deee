#include "TDRColumnNumberFrm.h"
#include "ui_TDRColumnNumberFrm.h"

#include "BoxOrdering.h"

using BoxOrdering::Edge;

namespace {

constexpr QSize kWindowSize(310, 570);
constexpr int kLargestRowOffset = 1000000;

struct OrderMode
{
    QStringView text;
    Edge lineEdge;  ///< where the first line lies
    Edge crossEdge; ///< where each line begins
    QStringView picture;
};

constexpr OrderMode kOrderModes[] = {
    {u"从上到下，从左到右", Edge::Left, Edge::Top, u":/Edit/images/LeftToRight_TopToDown.png"},
    {u"从下到上，从左到右", Edge::Left, Edge::Bottom, u":/Edit/images/LeftToRight_DownToTop.png"},
    {u"从上到下，从右到左", Edge::Right, Edge::Top, u":/Edit/images/RightToLeft_TopToDown.png"},
    {u"从下到上，从右到左", Edge::Right, Edge::Bottom, u":/Edit/images/RightToLeft_DownToTop.png"},
    {u"从左到右，从上到下", Edge::Top, Edge::Left, u":/Edit/images/TopToDowm_LeftToRight.png"},
    {u"从右到左，从上到下", Edge::Top, Edge::Right, u":/Edit/images/TopToDown_RightToLeft.png"},
    {u"从左到右，从下到上", Edge::Bottom, Edge::Left, u":/Edit/images/DownToTop_LeftToRight.png"},
    {u"从右到左，从下到上", Edge::Bottom, Edge::Right, u":/Edit/images/DownToTop_RightToLeft.png"},
};

bool isOrderMode(int index)
{
    return index >= 0 && index < int(std::size(kOrderModes));
}

} // namespace

TDRColumnNumberFrm::TDRColumnNumberFrm(IHXVService* service, IWNZUIService*, QWidget* parent)
    : TDRNumberFrmBase(service, parent, TElementType::Column)
    , ui(std::make_unique<Ui::TDRColumnNumberFrm>())
{
    setUp(*ui, kWindowSize);
    setUpIntegerField(ui->lineEdit_SameRow, kLargestRowOffset);
    connect(ui->comboBox_OrderModel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TDRColumnNumberFrm::onOrderModelChanged);
}

TDRColumnNumberFrm::~TDRColumnNumberFrm() = default;

void TDRColumnNumberFrm::loadSettings()
{
    TDRNumberFrmBase::loadSettings();
    ui->lineEdit_SameRow->setText(QString::number(setting()->getSameRowValue()));
    for (const OrderMode& mode : kOrderModes)
        ui->comboBox_OrderModel->addItem(mode.text.toString());
    ui->comboBox_OrderModel->setCurrentIndex(setting()->getNumberRule());
    showOrderPicture(setting()->getNumberRule());
}

bool TDRColumnNumberFrm::settingsDiffer() const
{
    return TDRNumberFrmBase::settingsDiffer()
           || ui->lineEdit_SameRow->text() != QString::number(setting()->getSameRowValue())
           || ui->comboBox_OrderModel->currentIndex() != setting()->getNumberRule();
}

void TDRColumnNumberFrm::storeSettings()
{
    TDRNumberFrmBase::storeSettings();
    setting()->setNumberRule(ui->comboBox_OrderModel->currentIndex());
    setting()->setSameRowValue(ui->lineEdit_SameRow->text().toInt());
}

QStringList TDRColumnNumberFrm::mergeRules() const
{
    return {"同名柱纵筋结果相同，同编号", "同名柱纵筋加箍筋结果相同，同编号"};
}

void TDRColumnNumberFrm::onOrderModelChanged(int index)
{
    showOrderPicture(index);
    saveSettings();
}

void TDRColumnNumberFrm::showOrderPicture(int index)
{
    if (isOrderMode(index))
        ui->lab_OrderModel->setPixmap(kOrderModes[index].picture.toString());
}

void TDRColumnNumberFrm::numberPicked(Edos picked)
{
    const int index = ui->comboBox_OrderModel->currentIndex();
    const OrderMode& mode = kOrderModes[isOrderMode(index) ? index : 0];

    BoxOrdering::Boxes boxes;
    for (const IHXVElementDrawObj* edo : qAsConst(picked))
        boxes.push_back(edo->shape()->box());
    Edos ordered;
    for (const int i :
         BoxOrdering::order(boxes, mode.lineEdge, mode.crossEdge, ui->lineEdit_SameRow->text().toInt()))
        ordered << picked[i];
    numberInOrder(ordered);
}
