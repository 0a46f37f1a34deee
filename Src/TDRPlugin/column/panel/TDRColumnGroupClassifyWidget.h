#pragma once

#include "TDRColumnClassifyWidget.h"
#include "TDRGroupColumnListDelegate.h"

/// The column panel for a grouped tile model. Its delegate gets the service from the owner.
class TDRColumnGroupClassifyWidget : public TDRColumnClassifyWidget
{
    Q_OBJECT

public:
    explicit TDRColumnGroupClassifyWidget(QWidget* parent = nullptr)
        : TDRColumnClassifyWidget(parent)
    {
        setItemDelegate(new TDRGroupColumnListDelegate(this));
    }
};
