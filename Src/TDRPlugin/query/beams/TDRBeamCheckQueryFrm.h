#pragma once

#include "TDRBeamCheckFrmBase.h"

namespace Ui {
class TDRBeamCheckQueryFrm;
}

/// Checks that beams of one name have the same supports and the same in-situ annotations.
class TDRBeamCheckQueryFrm final : public TDRBeamCheckFrmBase
{
    Q_OBJECT

public:
    TDRBeamCheckQueryFrm(IHXVService* service, QWidget* parent);
    ~TDRBeamCheckQueryFrm() override;

private slots:
    void onApplyToOtherBeam();

private:
    void onPickResult(const TDRBeams& beams) override;
    Splitter makeSplitter() const override;
    void extendMenu(QMenu& menu) override;
    void setGroupChecked(bool checked, const UndoTexts& texts) override;

    const std::unique_ptr<Ui::TDRBeamCheckQueryFrm> ui;
};
