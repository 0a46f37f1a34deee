#pragma once

#include "ClassifyPanel.h"

/// The classification panel of the column windows.
class TDRColumnClassifyWidget : public ClassifyPanel
{
    Q_OBJECT

public:
    explicit TDRColumnClassifyWidget(QWidget* parent = nullptr)
        : ClassifyPanel(Subject::Columns, 130, parent)
    {
        setObjectName("TDRColumnClassifyWidget");
        setWindowTitle(tr("TDRClassifyWidget"));
        resize(486, 434);
        itemsView()->setObjectName("m_pColumnsView");
    }
};
