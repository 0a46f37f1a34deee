/*
 * Builds the form out of plain Qt widgets and hands them to the controller, which runs them from
 * then on. The title and cards sit in a frame on the left, the tiles to its right. The helpers
 * create widgets without a parent; the layouts give them one. A click on a card is what leads to
 * onItemChanged().
 */
#include "ClassifyPanel.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr int kCardHeight = 45;
constexpr int kScrollBarRoom = 20;

QFrame* makeGroupFrame()
{
    auto* frame = new QFrame;
    frame->setObjectName("m_pListGroup");
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    policy.setHorizontalStretch(122);
    frame->setSizePolicy(policy);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return frame;
}

QLabel* makeTitle(QWidget* buddy)
{
    auto* title = new QLabel;
    title->setObjectName("m_pClassifyTitle");
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    title->setAlignment(Qt::AlignCenter);
    title->setBuddy(buddy);
    return title;
}

QListView* makeCardList(int cardWidth)
{
    auto* cards = new QListView;
    cards->setObjectName("m_pClassifyView");
    // The extra room keeps a vertical scroll bar from covering the cards: a card width of 180
    // allows a list of 200.
    cards->setMaximumWidth(cardWidth + kScrollBarRoom);
    cards->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cards->setEditTriggers(QListView::NoEditTriggers);
    cards->setResizeMode(QListView::Adjust);
    return cards;
}

TDRMultiSelectListView* makeTileList()
{
    auto* tiles = new TDRMultiSelectListView;
    // Only with this policy does the view emit customContextMenuRequested(), which attach()
    // connects to the menu.
    tiles->setContextMenuPolicy(Qt::CustomContextMenu);
    tiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tiles->setSelectionMode(QListView::ExtendedSelection);
    tiles->setResizeMode(QListView::Adjust);
    tiles->setSpacing(20);
    tiles->setViewMode(QListView::IconMode);
    return tiles;
}

} // namespace

ClassifyPanel::ClassifyPanel(Subject subject, int cardWidth, QWidget* parent)
    : QWidget(parent)
    , ClassifyController(subject)
    , m_pGroupLayout(new QVBoxLayout)
{
    QFrame* frame = makeGroupFrame();
    const Views views{makeTitle(frame), makeCardList(cardWidth), makeTileList(),
                      subject == Subject::Beams ? this : nullptr};

    m_pGroupLayout->setObjectName("verticalLayout");
    m_pGroupLayout->setSpacing(6);
    m_pGroupLayout->setContentsMargins(0, 6, 0, 0);
    m_pGroupLayout->addWidget(views.title);
    m_pGroupLayout->addWidget(views.cards);
    frame->setLayout(m_pGroupLayout);

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    layout->setSpacing(6);
    layout->setContentsMargins(11, 9, 11, 9);
    layout->addWidget(frame);
    layout->addWidget(views.tiles);

    attach(views, {cardWidth, kCardHeight});
    // clicked() comes from the user alone, so the setCurrentIndex() in setGroups() does not lead
    // back into onItemChanged().
    connect(views.cards, &QListView::clicked, this,
            [this](const QModelIndex& index) { onItemChanged(index); });
}

ClassifyPanel::~ClassifyPanel()
{
    // A panel that was never given a service has no host selection to clear.
    if (m_pService)
        clearHostSelection();
}
