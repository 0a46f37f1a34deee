/*
 * Lays out a group as a row of items above a caption. Large items enter the row directly, while
 * small ones fill a vertical stack that is itself one entry of the row.
 */
#include "RibbonGroup.h"

#include <QBoxLayout>
#include <QLabel>

namespace host {
namespace {

constexpr int kStackHeight = 3;
constexpr int kSmallItemHeight = 24;

} // namespace

RibbonGroup::RibbonGroup(const QString& title)
    : m_row(new QHBoxLayout)
{
    // The title is also the object name by which Ribbon::findGroup() finds the group.
    setObjectName(title);
    auto* caption = new QLabel(title);
    caption->setObjectName("caption");
    caption->setAlignment(Qt::AlignCenter);

    m_row->setSpacing(1);
    m_row->setAlignment(Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 2, 4, 2);
    layout->setSpacing(0);
    layout->addLayout(m_row);
    layout->addStretch();
    layout->addWidget(caption);
}

void RibbonGroup::addLarge(QWidget* item)
{
    m_row->addWidget(item, 0, Qt::AlignTop);
    // Closes the open stack, so that a small item added next stands to the right of this one.
    m_stack = nullptr;
}

void RibbonGroup::addSmall(QWidget* item)
{
    if (!m_stack) {
        m_stack = new QVBoxLayout;
        m_stack->setAlignment(Qt::AlignTop);
        m_row->addLayout(m_stack);
    }
    // An item limited to 20 pixels keeps 20 and is not forced up to 24.
    item->setMinimumHeight(std::min(kSmallItemHeight, item->maximumHeight()));
    m_stack->addWidget(item, 0, Qt::AlignLeft);
    if (m_stack->count() == kStackHeight)
        m_stack = nullptr;
}

void RibbonGroup::addSeparator()
{
    auto* line = new QFrame;
    line->setObjectName("separator");
    // As high as a full stack: 3 * 24 = 72 pixels.
    line->setFixedSize(1, kStackHeight * kSmallItemHeight);
    addLarge(line);
}

void RibbonGroup::showFor(int elementType)
{
    setVisible(m_row->count() > 0 && (m_elementTypes.isEmpty() || m_elementTypes.contains(elementType)));
}

} // namespace host
