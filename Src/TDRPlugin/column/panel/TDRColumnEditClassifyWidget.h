#pragma once

#include "TDRColumnCalcClassficationWidget.h"
#include "TDRColumnClassifyWidget.h"

/// The column panel with the user's own folders in place of the group cards.
class TDRColumnEditClassifyWidget : public TDRColumnClassifyWidget
{
    Q_OBJECT

public:
    explicit TDRColumnEditClassifyWidget(QWidget* parent = nullptr, bool undo = false);

    void setService(IHXVService* service) override;
    TDRClassifyGroupData* currentGroup() const override;

    TDRColumnCalcClassficationWidget* calcClassificationWidget() const { return m_pCalcWidget; }
    int classificationCount() const;
    /// In the order of their rows.
    QList<TDRClassifyItemData*> selectedItems() const;
    void clearColumnSelection();

    void setUndoEnabled(bool undo) { m_pCalcWidget->setUndoEnabled(undo); }
    /// Gets the group of each folder that is selected.
    void setSelectFunc(std::function<void(TDRClassifyGroupData*)> func) { m_selectFunc = std::move(func); }
    /// While it is off, selecting a folder moves only the highlight and the current index.
    void setClassificationSelectLinked(bool on);
    /// The bottom margin equals the top one.
    void setLayoutMargins(int left, int top, int right);

    void onClassificationSelected(TDRClassifyGroupData* pData);

signals:
    void addCatalog();

protected:
    void afterRemoveEdos() override { m_pCalcWidget->refreshCounts(); }

private:
    void onAddCatalog();
    void onClearColumnListViewSelect();
    void letGoOfGroup();

    TDRColumnCalcClassficationWidget* m_pCalcWidget;
    std::function<void(TDRClassifyGroupData*)> m_selectFunc;
};
