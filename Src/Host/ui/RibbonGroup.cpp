#include "RibbonGroup.h"

#include <QBoxLayout>
#include <QLabel>

namespace host {
namespace {

constexpr int kStackHeight = 3;

} // namespace

RibbonGroup::RibbonGroup(const QString& title)
    : m_row(new QHBoxLayout)
{
    setObjectName(title);
    auto* caption = new QLabel(title);
    caption->setObjectName("caption");
    caption->setAlignment(Qt::AlignCenter);

    m_row->setSpacing(1);
    m_row->setAlignment(Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 2, 4, 2);
    layout->setSpacing(0);
    layout->addLayout(m_row, 1);
    layout->addWidget(caption);
}

void RibbonGroup::addLarge(QWidget* item)
{
    item->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_row->addWidget(item);
    m_stack = nullptr;
}

void RibbonGroup::addSmall(QWidget* item)
{
    if (!m_stack) {
        m_stack = new QVBoxLayout;
        m_stack->setAlignment(Qt::AlignTop);
        m_row->addLayout(m_stack);
    }
    item->setMinimumHeight(std::min(24, item->maximumHeight()));
    m_stack->addWidget(item, 0, Qt::AlignLeft);
    if (m_stack->count() == kStackHeight)
        m_stack = nullptr;
}

void RibbonGroup::addSeparator()
{
    auto* line = new QFrame;
    line->setObjectName("separator");
    line->setFixedWidth(1);
    addLarge(line);
}

void RibbonGroup::showFor(int elementType)
{
    setVisible(m_row->count() > 0 && (m_elementTypes.isEmpty() || m_elementTypes.contains(elementType)));
}

} // namespace host
