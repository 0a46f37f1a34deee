#pragma once

#include "column/panel/ClassifyController.h"

#include <set>

class TDRBeamBarArrangeDiagramWidget;
namespace Ui {
class TDRBeamCheckCalcResultFrm;
}

/// Makes a classification panel of the lists on the result check's own form, with the tiles in a collapsible
/// frame and the diagram of a beam beside them.
class TDRClassifyCollapseWidgetFuncHelper final : public QObject, public ClassifyController
{
    Q_OBJECT

public:
    TDRClassifyCollapseWidgetFuncHelper();

    /// Comes first, once the form is built.
    void init(QWidget* dialog, Ui::TDRBeamCheckCalcResultFrm* form);
    /// Comes after setService().
    void initDiagramWidget(QWidget* dialog);

    TDRBeamBarArrangeDiagramWidget* diagramWidget() const { return m_pDiagramWidget; }
    /// Goes by the objects themselves, not by their chains.
    bool hasLockEdo(const std::set<qint64>& edoIds) const;

private:
    void afterLockChanged() override;

    Ui::TDRBeamCheckCalcResultFrm* ui = nullptr;
    TDRBeamBarArrangeDiagramWidget* m_pDiagramWidget = nullptr;
};
