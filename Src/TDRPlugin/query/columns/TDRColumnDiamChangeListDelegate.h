#pragma once

#include "column/panel/TDRColumnListDelegate.h"

/// Paints a tile of the diameter-change query with its joint type, on yellow where the user has chosen
/// another than the settings give.
class TDRColumnDiamChangeListDelegate : public TDRColumnListDelegate
{
    Q_OBJECT

public:
    TDRColumnDiamChangeListDelegate(IHXVService* service, QObject* parent);

protected:
    void drawBottomLeftOfPic(QPainter* painter, const QRect& rect, TDRClassifyItemData* item) const override;

private:
    IHXVService* m_pService;
};
