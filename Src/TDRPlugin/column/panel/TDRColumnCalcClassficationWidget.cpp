/*
 * Shows the folders of a column classification as a stack of buttons and carries out what is done
 * on them: selecting, renaming, deleting, and receiving columns by drag or by pick. A column
 * belongs to one folder at a time, so a move first adds to the target and then takes the column
 * out of the others. The folder's name is also written to the column as a property, in the same
 * command. Buttons carry their index, so setCalcClassification() rebuilds them all when the set
 * changes.
 */
#include "TDRColumnCalcClassficationWidget.h"

#include "TDRColumnDirButton.h"
#include "TDRColumnHoopHelper.h"
#include "Tiles.h"
#include "common/Guards.h"

#include <QVBoxLayout>

#include <optional>

namespace {

/// The "FillColor" of the columns that can be picked for a folder.
constexpr int kPickableColor = 255;

/// A model edit that may also be a step of the undo history.
class Command : ScopeGuard
{
public:
    // When undoable is false the texts go unused and only the model edit is opened.
    Command(IHXVService* service, bool undoable, const UndoTexts& texts)
        : m_undo(undoable ? std::make_optional<UndoEntry>(texts) : std::nullopt)
        , m_edit(service->model())
    {
    }

private:
    // Declared before the edit, so it is opened first and closed last, and the whole edit falls
    // within the undo entry.
    std::optional<UndoEntry> m_undo;
    ModelEdit m_edit;
};

UndoTexts moveTexts()
{
    return {"撤销 修改柱分类 的操作", "恢复 修改柱分类 的操作"};
}

} // namespace

TDRColumnCalcClassficationWidget::TDRColumnCalcClassficationWidget(QWidget* parent, bool undo)
    : QWidget(parent)
    , m_pLayout(new QVBoxLayout(this))
    , m_bUndo(undo)
{
    m_pLayout->setAlignment(Qt::AlignCenter);
    m_pLayout->setSpacing(10);
    // The expanding spacer stays last and pushes the buttons to the top.
    m_pLayout->addSpacerItem(new QSpacerItem(20, 309, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void TDRColumnCalcClassficationWidget::setCalcClassification(TDRCalcClassification* calc)
{
    // One of the buttons may be the caller. Until it goes it must not speak of the old set, as it would when
    // hiding it ends an edit of its name.
    for (TDRColumnDirButton* button : std::exchange(m_buttons, {})) {
        button->blockSignals(true);
        button->hide();
        m_pLayout->removeWidget(button);
        // A button whose signal is still being handled must not be destroyed yet, so deletion
        // waits for the event loop.
        button->deleteLater();
    }

    m_pCalc = calc;
    if (!calc)
        return;
    for (int i = 0; i < calc->size(); ++i)
        addButton(calc->name(i), i);
    m_nCurrent = -1;
}

void TDRColumnCalcClassficationWidget::addButton(const QString& name, int index)
{
    using Self = TDRColumnCalcClassficationWidget;
    auto* button = new TDRColumnDirButton(m_pCalc, name, index);
    connect(button, &TDRColumnDirButton::clicked, this, [this, index] { selectClassification(index); });
    connect(button, &TDRColumnDirButton::columnDragIn, this, &Self::onColumnDragIn);
    connect(button, &TDRColumnDirButton::renameClassfication, this, &Self::renameClassification);
    connect(button, &TDRColumnDirButton::deleteClassfication, this, &Self::deleteClassification);
    connect(button, &TDRColumnDirButton::addColumn, this, &Self::addColumnToClassification);
    // Inserting at the index keeps the button in front of the spacer, which appending would not.
    m_pLayout->insertWidget(index, button);
    m_buttons.append(button);
}

void TDRColumnCalcClassficationWidget::selectClassification(int index)
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setSelected(i == index);
    // For an index without a button all buttons end up unselected, but the current index stays and
    // no signal is emitted.
    if (!m_buttons.value(index))
        return;
    m_nCurrent = index;
    emit classificationIndexChanged(index);
    emit classificationBtnClicked(classificationAt(index));
}

void TDRColumnCalcClassficationWidget::refreshCounts()
{
    for (TDRColumnDirButton* button : qAsConst(m_buttons))
        button->refreshCount();
}

void TDRColumnCalcClassficationWidget::addColumnsToCurrent(const std::vector<IHXVElementDrawObj*>& columns)
{
    TDRClassifyGroupData* target = currentClassification();
    if (!target)
        return;

    const Command command(m_pService, m_bUndo, moveTexts());
    emit childColumnAboutToChange();
    QSet<qint64> held = target->edoIds();
    QSet<qint64> picked;
    for (IHXVElementDrawObj* column : columns) {
        // Noted before the check below, so a column that the target already holds is still taken
        // out of the other folders.
        picked.insert(column->id());
        if (held.contains(column->id()))
            continue;
        // Also catches a column that occurs twice in the list, which would otherwise get two
        // tiles.
        held.insert(column->id());
        writeName(column, target);
        target->items().push_back(
            innerCreateClassifyItemData(column, TDRColumnHoopHelper::columnIconPath(m_pService, column)));
    }
    removeFromOthers(target, picked);
    refreshCounts();
    emit childColumnChanged();
}

void TDRColumnCalcClassficationWidget::onColumnDragIn(const QList<TDRClassifyItemData*>* list, int dirIndex)
{
    TDRClassifyGroupData* target = classificationAt(dirIndex);
    if (!target)
        return;

    const Command command(m_pService, m_bUndo, moveTexts());
    {
        const SelectionUpdate selection(m_pService);
        emit childColumnAboutToChange();
        QSet<qint64> held = target->edoIds();
        QSet<qint64> dragged;
        for (TDRClassifyItemData* tile : *list) {
            dragged.insert(tile->edoId());
            IHXVElementDrawObj* column = edoOfTile(m_pService, tile);
            if (!column)
                continue;
            if (held.contains(tile->edoId())) {
                selection->remove(column); // the reset has unselected its tile, without a signal
                continue;
            }
            held.insert(tile->edoId());
            writeName(column, target);
            // The tile itself moves over, without a copy. Until removeFromOthers() runs, both the
            // old folder and the target point to it.
            target->items().push_back(tile);
            selection->add(column);
        }
        removeFromOthers(target, dragged);
        emit childColumnChanged();
    }
    refreshCounts();
    emit clearColumnListViewSelect();
}

void TDRColumnCalcClassficationWidget::writeName(IHXVElementDrawObj* column,
                                                 const TDRClassifyGroupData* group) const
{
    column->properties()->setString(m_propName, group->topLeft(), Notify);
}

void TDRColumnCalcClassficationWidget::removeFromOthers(const TDRClassifyGroupData* target,
                                                        const QSet<qint64>& ids)
{
    // Ownership is told apart by pointer, not by id. A dragged tile is in the target as well and
    // must survive; after a pick the target has a new tile, so the old one is deleted with the
    // returned list.
    const QSet<TDRClassifyItemData*> kept(target->items().begin(), target->items().end());
    for (int i = 0; i < m_pCalc->size(); ++i) {
        if (m_pCalc->item(i) == target)
            continue;
        for (auto& tile : m_pCalc->item(i)->removeColumnDataByColumnID(ids)) {
            if (kept.contains(tile.get()))
                std::ignore = tile.release(); // it is the target's now
        }
    }
}

void TDRColumnCalcClassficationWidget::deleteClassification(int dirIndex)
{
    const TDRClassifyGroupData* group = classificationAt(dirIndex);
    if (!group)
        return;
    // Only an empty folder can go, so no column is left carrying the name of a deleted one.
    if (!group->items().empty())
        return HXVMessageBox::warning(g_pMainWindow, "删除分类", "该分类下还有柱子，不能删除！");

    emit classificationAboutToBeDeleted();
    m_pCalc->removeItem(dirIndex);
    // Later folders move up: when folder 1 of 0, 1 and 2 goes, the former 2 becomes 1, and its old
    // button would pass on the wrong index.
    setCalcClassification(m_pCalc);
    m_pCalc->syncClassificationIndexToTemp();
    if (m_pCalc->size() == 0 && m_emptyFunc)
        m_emptyFunc();
    emit classificationDelete();
}

void TDRColumnCalcClassficationWidget::renameClassification(const QString& name, int dirIndex)
{
    TDRClassifyGroupData* group = classificationAt(dirIndex);
    // An unchanged name returns before the command is opened, so it leaves no undo step.
    if (!group || group->topLeft() == name)
        return;

    const Command command(m_pService, m_bUndo, {"撤销 修改柱分类名称 的操作", "恢复 修改柱分类名称 的操作"});
    group->setTopLeft(name);
    m_pCalc->syncClassificationIndexToTemp();
    // The columns store the folder's name, so they have to follow within the same command.
    for (IHXVElementDrawObj* column : liveEdosOf(m_pService, group))
        writeName(column, group);
}

void TDRColumnCalcClassficationWidget::addColumnToClassification(int dirIndex)
{
    // Makes the folder current without the signals and the highlighting of selectClassification().
    m_nCurrent = dirIndex;
    if (!m_addColumnFunc)
        return;
    {
        // A plain model edit, so the tint gets no undo entry here. It is closed before the
        // callback runs.
        const ModelEdit edit(m_pService->model());
        for (int i = 0; i < m_pCalc->size(); ++i) {
            for (IHXVElementDrawObj* column : liveEdosOf(m_pService, m_pCalc->item(i)))
                column->properties()->setInt(u"FillColor", kPickableColor, Notify);
        }
    }
    m_addColumnFunc();
    refreshCounts();
}
