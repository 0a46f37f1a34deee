#pragma once

#include "TDRColumnQueryFrmBase.h"

namespace Ui {
class TDRColumnPileStateClassifyQueryWidget;
}

/// The tile of a column, with the numbers of its bars whose pile is, and is not, that of the bar below.
class TDRColumnPileData : public TDRClassifyItemData
{
public:
    int consistent = 0;
    int inconsistent = 0;
};

/// Groups the columns of the floor above by how the high and low piles of their bars agree with those below,
/// and switches or copies the piles.
class TDRColumnPileStateClassifyQueryWidget final : public TDRColumnQueryFrmBase
{
    Q_OBJECT

public:
    TDRColumnPileStateClassifyQueryWidget(IHXVService* service, QWidget* parent);
    ~TDRColumnPileStateClassifyQueryWidget() override;

    using TDRColumnQueryFrmBase::onNotify;
    void onNotify(int event, IHXVProperties* properties, void* payload, bool replaying) override;
    /// After the other listeners, which may still change bars when the edit ends.
    void onCalculate() override;

public slots:
    void onPickUpExecute() override;

private slots:
    void antiEdosPileState();
    void copyPileStateToUpper();
    /// Only this and a new pick move tiles to other groups.
    void refreshEdos();

private:
    void initGroups();
    void onPickResult(Columns& columns);
    void loadEdos(const Columns& columns);
    void refreshAllItems();

    void extendMenu(QMenu& menu) override;
    void updateGroupTexts(int index) override;

    /// Passes over the columns that are locked or gone.
    void changeSelected(void (*change)(IHXVElementDrawObj* column), const QString& progressText,
                        const QString& finishText, const UndoTexts& texts);

    const std::unique_ptr<Ui::TDRColumnPileStateClassifyQueryWidget> ui;
};
