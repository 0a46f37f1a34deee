#pragma once

#include "BoxOrdering.h"
#include "TDRNumberFrmBase.h"

class QLabel;

/// What the windows for columns and slabs share: an order that goes through the plan line by line, chosen
/// from a list with a picture, and the offset within which things count as one line.
class TDRGridNumberFrmBase : public TDRNumberFrmBase
{
    Q_OBJECT

public slots:
    void onOrderModelChanged(int index);

protected:
    struct OrderMode
    {
        QStringView text;
        BoxOrdering::Edge lineEdge;  ///< where the first line lies
        BoxOrdering::Edge crossEdge; ///< where each line begins
        QStringView picture;
    };

    using TDRNumberFrmBase::TDRNumberFrmBase;

    /// Offers so many of the eight orders. The first two are those whose lines follow from the left.
    template <class Form>
    void setUp(Form& form, int orderModeCount)
    {
        TDRNumberFrmBase::setUp(form, {310, 570});
        setUpOrder({form.lineEdit_SameRow, form.comboBox_OrderModel, form.lab_OrderModel}, orderModeCount);
    }

    bool settingsDiffer() const override;
    /// Draws the picture anew when it is given another size.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void storeSettings() override;
    int pickMode() const override { return 12; }

    /// The first when none is chosen.
    const OrderMode& orderMode() const;
    int lineWidth() const;

private:
    struct OrderControls
    {
        QLineEdit* offset;
        QComboBox* mode;
        QLabel* picture;
    };

    static const OrderMode kOrderModes[];

    void setUpOrder(const OrderControls& controls, int orderModeCount);
    void showOrderPicture(int index);

    OrderControls m_order = {};
};
