#pragma once

#include "host/HXVService.h"
#include "host/TDRClassifyData.h"

#include <QWidget>

class QVBoxLayout;
class TDRColumnDirButton;

/// A column of folders, one for each classification of a set. A column that is moved into a folder gets the
/// folder's name written into one of its properties.
class TDRColumnCalcClassficationWidget : public QWidget
{
    Q_OBJECT

public:
    /// With `undo`, each move and each rename is a step of the undo history.
    explicit TDRColumnCalcClassficationWidget(QWidget* parent = nullptr, bool undo = false);

    void setService(IHXVService* service) { m_pService = service; }
    void setPropertyName(QStringView name) { m_propName = name.toString(); }
    void setUndoEnabled(bool undo) { m_bUndo = undo; }
    /// Starts the pick whose result goes to addColumnsToCurrent().
    void setAddColumnFunc(std::function<void()> func) { m_addColumnFunc = std::move(func); }
    /// Runs when the last classification has been deleted. It may take the set away.
    void setEmptyFunc(std::function<void()> func) { m_emptyFunc = std::move(func); }

    /// The set stays the caller's. Null shows no folders but keeps the current index, so that an owner can
    /// still ask for it while it rebuilds the set. Pass null before the set dies: hiding the window commits a
    /// name that is being typed.
    void setCalcClassification(TDRCalcClassification* calc);
    /// As a click on the folder does.
    void selectClassification(int index);
    void addColumnsToCurrent(const std::vector<IHXVElementDrawObj*>& columns);
    void refreshCounts();

    TDRCalcClassification* calcClassification() const { return m_pCalc; }
    int currentIndex() const { return m_nCurrent; }
    TDRClassifyGroupData* currentClassification() const { return classificationAt(m_nCurrent); }
    /// Null without a set, and when the index is out of range.
    TDRClassifyGroupData* classificationAt(int index) const
    {
        return m_pCalc ? m_pCalc->item(index) : nullptr;
    }

signals:
    void classificationBtnClicked(TDRClassifyGroupData* group);
    void classificationIndexChanged(int nIndex);
    /// Tiles are about to enter and leave groups; childColumnChanged() follows when they have.
    void childColumnAboutToChange();
    void childColumnChanged();
    void clearColumnListViewSelect();
    void classificationAboutToBeDeleted();
    void classificationDelete();

private:
    void addButton(const QString& name, int index);
    void onColumnDragIn(const QList<TDRClassifyItemData*>* list, int dirIndex);
    void deleteClassification(int dirIndex);
    void renameClassification(const QString& name, int dirIndex);
    void addColumnToClassification(int dirIndex);

    void writeName(IHXVElementDrawObj* column, const TDRClassifyGroupData* group) const;
    void removeFromOthers(const TDRClassifyGroupData* target, const QSet<qint64>& ids);

    QVBoxLayout* m_pLayout;
    QList<TDRColumnDirButton*> m_buttons;
    IHXVService* m_pService = nullptr;
    TDRCalcClassification* m_pCalc = nullptr;
    int m_nCurrent = -1;
    QString m_propName = "CalcClassification";
    bool m_bUndo;
    std::function<void()> m_emptyFunc;
    std::function<void()> m_addColumnFunc;
};
