#pragma once

#include "TDRDragAbleButton.h"
#include "host/TDRClassifyData.h"

/// The names that a new or renamed classification of the set cannot have.
QStringList takenClassificationNames(const TDRCalcClassification& calc);

/// The folder of one classification. It takes dropped tiles, and asks its owner for every change.
class TDRColumnDirButton : public TDRDragAbleButton
{
    Q_OBJECT

public:
    TDRColumnDirButton(TDRCalcClassification* calc, const QString& name, int index,
                       QWidget* parent = nullptr);

    void refreshCount();

signals:
    void columnDragIn(const QList<TDRClassifyItemData*>* pColumnAddedList, int nDirIndex);
    void renameClassfication(const QString& sClassficationName, int nDirIndex);
    void deleteClassfication(int nDirIndex);
    void addColumn(int nDirIndex);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showContextMenu(const QPoint& e);
    void onRenameClassfication(const QString& sName);

    TDRCalcClassification* m_pCalc;
    int m_nDirIndex;
};
