#pragma once

#include "common/TDRToolWindow.h"

class TDRColumnClassifyCalculateWidget;

/// The window in which the longitudinal bars of columns are calculated.
class TDRColumnClassifyCalculateFrm final : public TDRToolWindow
{
    Q_OBJECT

public:
    /// The service must have the product's project data.
    TDRColumnClassifyCalculateFrm(IHXVService* service, QWidget* parent);
    ~TDRColumnClassifyCalculateFrm() override;

    TDRColumnClassifyCalculateWidget* classifyCalculateWidget() const { return m_pContent.get(); }

protected:
    /// Escape and Return do nothing, here and in the content.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// It goes before the dialog does.
    std::unique_ptr<TDRColumnClassifyCalculateWidget> m_pContent;
};
