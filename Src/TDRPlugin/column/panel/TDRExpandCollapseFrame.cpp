/*
 * Puts a narrow button beside one content widget and lets it toggle that widget's visibility.
 * Clicks and outside callers both go through setCollapsed(), which keeps the flag, the visibility
 * and the button's caption in step.
 */
#include "TDRExpandCollapseFrame.h"

#include <QHBoxLayout>
#include <QPushButton>

TDRExpandCollapseFrame::TDRExpandCollapseFrame(QWidget* parent)
    : QWidget(parent)
    , m_pButton(new QPushButton(tr("<<"), this))
{
    setObjectName("TDRExpandCollapseFrame");
    setWindowTitle(tr("TDRExpandCollapseFrame"));
    resize(400, 607);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    m_pButton->setObjectName("pushButton");
    m_pButton->setMinimumHeight(200);
    m_pButton->setMaximumWidth(20);
    // Keeps Enter in a surrounding dialog from pressing this button.
    m_pButton->setAutoDefault(false);
    connect(m_pButton, &QPushButton::clicked, this, [this] { setCollapsed(!m_bCollapsed); });

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(m_pButton);
}

void TDRExpandCollapseFrame::setContentWidget(QWidget* widget, const QString& collapsedCaption)
{
    m_pContent = widget;
    // An empty caption falls back to the arrows, so the button is never left blank while
    // collapsed.
    m_collapsedCaption = collapsedCaption.isEmpty() ? ">>" : collapsedCaption;
    // Adding the widget to the layout also makes it a child of this frame.
    layout()->addWidget(widget);
}

void TDRExpandCollapseFrame::setCollapsed(bool collapsed)
{
    if (!m_pContent)
        return;
    m_bCollapsed = collapsed;
    m_pContent->setHidden(collapsed);
    m_pButton->setText(collapsed ? m_collapsedCaption : tr("<<"));
}
