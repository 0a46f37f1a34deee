/*
 * Sets the shared panel up for beams, with cards 180 wide, so its menu offers locking and
 * unlocking but neither sorting nor removal.
 */
#pragma once

#include "ClassifyPanel.h"

/// The classification panel of the beam windows.
class TDRClassifyWidget : public ClassifyPanel
{
    Q_OBJECT

public:
    explicit TDRClassifyWidget(QWidget* parent = nullptr)
        : ClassifyPanel(Subject::Beams, 180, parent)
    {
        setObjectName("TDRClassifyWidget");
        setWindowTitle(tr("TDRClassifyWidget"));
        resize(524, 515);
        itemsView()->setObjectName("m_pItemsView");
    }
};
