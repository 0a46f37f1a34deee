/*
 * Runs the controls that choose a numbering order: a mode list, a line width and a picture of the
 * mode. setUpOrder() must come first, since the other methods work on the controls it stores in
 * m_order. The list index ties everything together: it is the row in kOrderModes, the stored
 * number rule and the key to the picture.
 */
#include "TDRGridNumberFrmBase.h"

#include "common/Pictures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using BoxOrdering::Edge;

namespace {

constexpr int kLargestRowOffset = 1000000;

} // namespace

// The settings store the row index, so moving a row changes what a stored rule means. The first
// edge is where lines start, the second where each line starts: row 0 has vertical lines that
// follow each other from the left, each running from the top down.
const TDRGridNumberFrmBase::OrderMode TDRGridNumberFrmBase::kOrderModes[] = {
    {u"从上到下，从左到右", Edge::Left, Edge::Top, u":/Edit/images/LeftToRight_TopToDown.png"},
    {u"从下到上，从左到右", Edge::Left, Edge::Bottom, u":/Edit/images/LeftToRight_DownToTop.png"},
    {u"从上到下，从右到左", Edge::Right, Edge::Top, u":/Edit/images/RightToLeft_TopToDown.png"},
    {u"从下到上，从右到左", Edge::Right, Edge::Bottom, u":/Edit/images/RightToLeft_DownToTop.png"},
    {u"从左到右，从上到下", Edge::Top, Edge::Left, u":/Edit/images/TopToDowm_LeftToRight.png"},
    {u"从右到左，从上到下", Edge::Top, Edge::Right, u":/Edit/images/TopToDown_RightToLeft.png"},
    {u"从左到右，从下到上", Edge::Bottom, Edge::Left, u":/Edit/images/DownToTop_LeftToRight.png"},
    {u"从右到左，从下到上", Edge::Bottom, Edge::Right, u":/Edit/images/DownToTop_RightToLeft.png"},
};

void TDRGridNumberFrmBase::setUpOrder(const OrderControls& controls, int orderModeCount)
{
    m_order = controls;
    m_order.offset->setText(QString::number(setting()->getSameRowValue()));
    for (int i = 0; i < orderModeCount; ++i)
        m_order.mode->addItem(kOrderModes[i].text.toString());
    // The signal is connected only further down: the first addItem() already moves the index from
    // -1 to 0, and onOrderModelChanged() would then call saveSettings() before the stored rule is
    // selected. This is also why the picture has to be shown explicitly.
    m_order.mode->setCurrentIndex(setting()->getNumberRule());
    showOrderPicture(setting()->getNumberRule());
    // On a screen too low for the window, the picture gives way rather than lose its lower part.
    m_order.picture->setAlignment(Qt::AlignCenter);
    m_order.picture->installEventFilter(this);
    letGiveWay({m_order.picture});

    setUpIntegerField(m_order.offset, kLargestRowOffset);
    connect(m_order.mode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TDRGridNumberFrmBase::onOrderModelChanged);
}

bool TDRGridNumberFrmBase::settingsDiffer() const
{
    return TDRNumberFrmBase::settingsDiffer()
           || m_order.offset->text() != QString::number(setting()->getSameRowValue())
           || m_order.mode->currentIndex() != setting()->getNumberRule();
}

void TDRGridNumberFrmBase::storeSettings()
{
    TDRNumberFrmBase::storeSettings();
    setting()->setNumberRule(m_order.mode->currentIndex());
    setting()->setSameRowValue(lineWidth());
}

void TDRGridNumberFrmBase::onOrderModelChanged(int index)
{
    showOrderPicture(index);
    saveSettings();
}

bool TDRGridNumberFrmBase::eventFilter(QObject* watched, QEvent* event)
{
    // The picture is scaled to the label, so each new size needs a new pixmap. The event is still
    // passed on to the base class.
    if (watched == m_order.picture && event->type() == QEvent::Resize)
        showOrderPicture(m_order.mode->currentIndex());
    return TDRNumberFrmBase::eventFilter(watched, event);
}

void TDRGridNumberFrmBase::showOrderPicture(int index)
{
    QLabel* picture = m_order.picture;
    // The pixmap is square and fits the shorter side: a label of 180 by 120 gets 120 by 120. An
    // index outside the list leaves the current picture.
    const int side = std::min(picture->width(), picture->height());
    if (index >= 0 && index < m_order.mode->count())
        picture->setPixmap(
            pictureOf(kOrderModes[index].picture.toString(), {side, side}, picture->devicePixelRatioF()));
}

const TDRGridNumberFrmBase::OrderMode& TDRGridNumberFrmBase::orderMode() const
{
    // With nothing selected the index is -1, and the first order applies.
    return kOrderModes[std::max(m_order.mode->currentIndex(), 0)];
}

int TDRGridNumberFrmBase::lineWidth() const
{
    // Text that is not a number gives 0; lines then hold only columns whose leading edges agree
    // within the distance tolerance.
    return m_order.offset->text().toInt();
}
