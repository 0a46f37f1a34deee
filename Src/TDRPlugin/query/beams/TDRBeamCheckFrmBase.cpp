/*
 * Sorts the picked beams into groups by key, splits each group into classes of beams that agree,
 * and lists the disagreeing groups first. A pick and a refresh both end in classifyEdos(), which
 * rebuilds m_groups, and the caller then hands the new list to the panel. Copying, marking and
 * reversing write to the model inside an undo entry. Model notifications only set two flags, which
 * onCalculate() turns into a redraw or a regrouping. A derived class supplies the splitter and has
 * to call setUpCheck() before the panel or the brush is used.
 */
#include "TDRBeamCheckFrmBase.h"

#include "column/panel/ClassifyController.h"
#include "column/panel/TDRMultiLevelGroupListModel.h"
#include "column/panel/Tiles.h"
#include "query/QueryProgress.h"
#include "query/TDRBeamDirectionOperation.h"

#include <QAbstractButton>

namespace {

using Self = TDRBeamCheckFrmBase;

constexpr QStringView kDirection = u"BeamDirection";
enum Direction { Forward = 0, Reversed = 1 };
constexpr int kCardOffset = 130;

void showDirection(TDRClassifyItemData* tile, IHXVElementDrawObj* beam)
{
    // The text is emptied as well as set, so the tile loses its mark when the beam goes back to
    // Forward.
    tile->setPicTopRight(beam->properties()->intValue(kDirection) == Reversed ? "反" : "");
}

} // namespace

TDRBeamCheckFrmBase::TDRBeamCheckFrmBase(IHXVService* service, QWidget* parent, Check check,
                                         CopyTexts brushTexts)
    : TDRToolWindow(service, parent)
    , m_check(std::move(check))
    , m_brushTexts(std::move(brushTexts))
    , m_pItemsModel(new TDRMultiLevelGroupListModel(this))
{
}

TDRBeamCheckFrmBase::~TDRBeamCheckFrmBase()
{
    // The listener goes first, since onCalculate() walks the tiles that are deleted below.
    service()->model()->listenerManager()->removeListener(this);
    // The items model is a child object and outlives this body, so it has to let go of its group
    // before the tiles are deleted. The panel is left alone here, because a derived class may hold
    // it as a member, which is destroyed before this runs.
    m_pItemsModel->setGroup(nullptr);
    qDeleteAll(m_groups);
}

void TDRBeamCheckFrmBase::setUpCheck(ClassifyController* panel, TDRColumnListDelegate* delegate,
                                     const Controls& controls)
{
    TDRMultiSelectListView* tiles = panel->itemsView();
    m_pPanel = panel;
    m_pItemsModel->m_pView = tiles;
    // Filled before the connections are made, because the menu and the click handlers use the
    // brush without testing whether it exists.
    m_brush.emplace(
        service(), FormatBrush::Controls{tiles, controls.brush, controls.hint},
        FormatBrush::Hints{"格式刷：左键单击选择源梁", "格式刷：单选或多选目的梁，之后按右键执行"});

    panel->setTitle("同名梁分类");
    panel->setService(service());
    panel->setMenuFunc([this](QMenu& menu) {
        m_brush->putAway();
        extendMenu(menu);
    });
    panel->setItemListModel(m_pItemsModel);
    delegate->setService(service());
    panel->setItemDelegate(delegate);

    connect(controls.pickUp, &QAbstractButton::clicked, this, &Self::onPickUpExecute);
    connect(controls.refresh, &QAbstractButton::clicked, this, &Self::refreshEdos);
    connect(controls.brush, &QAbstractButton::clicked, this, [this] { m_brush->onBrushClicked(); });
    // Goes through the virtual setGroupChecked(), so that a derived class can add steps of its
    // own.
    connect(controls.forceCheck, &QAbstractButton::clicked, this, [this] {
        setGroupChecked(true, {"撤消强制审核操作", "恢复强制审核操作"});
    });
    connect(controls.cancelCheck, &QAbstractButton::clicked, this, [this] {
        setGroupChecked(false, {"撤消取消审核操作", "恢复取消审核操作"});
    });
    connect(tiles, &TDRMultiSelectListView::multiSelectFinish, this, &Self::onBrushFinishApply);
    connect(tiles, &QListView::clicked, this, &Self::onBeamItemClicked);
    connect(HXVCmdLogTool::getInstance(), &HXVCmdLogTool::afterUndoRedo, this, &Self::onAfterUndoRedo);

    setMouseTracking(true);
    service()->model()->listenerManager()->addListener(this, HXVListenTo::Elements | HXVListenTo::DrawObjs
                                                                 | HXVListenTo::Properties);
}

QString TDRBeamCheckFrmBase::beamIconPath(const IHXVElementDrawObj* beam)
{
    return beam && beam->isLocked() ? ":/Edit/images/BeamCheckLock.png" : ":/Edit/images/BeamCheck.png";
}

IHXVElementDrawObj* TDRBeamCheckFrmBase::findBeam(qint64 id) const
{
    // The id may be that of another object in the chain, so a tile whose id dates from before a
    // reversal still leads to its beam.
    IHXVElementDrawObj* object = service()->model()->drawObjManager()->findById(id);
    return object ? object->firstOwner() : nullptr;
}

Self::Tiles TDRBeamCheckFrmBase::selectedTiles() const
{
    Tiles tiles;
    for (const QModelIndex& index : m_pPanel->selectedIndexes()) {
        if (TDRClassifyItemData* tile = tileAt(index))
            tiles.push_back(tile);
    }
    return tiles;
}

Self::Tiles TDRBeamCheckFrmBase::currentTiles() const
{
    const TDRClassifyGroupData* group = m_pPanel->currentGroup();
    return group ? group->items() : Tiles();
}

// Loading

void TDRBeamCheckFrmBase::onPickUpExecute()
{
    IHXVCommandManager* commands = service()->commandManager();
    // A pick that still runs under this name is ended first, so that the new one starts with this
    // window's callback.
    if (commands->runningCommandName() == kPickCommand)
        commands->endRunningCommand();
    commands->runCommand(kPickCommand, {pickLink().resultCallback(this, &Self::pickResultCallback)},
                         kPickMode);
    // The window stays hidden until onPickResult() shows it, so an override has to do that for an
    // empty pick as well.
    hide();
}

void TDRBeamCheckFrmBase::pickResultCallback(TDRBeams& beams)
{
    expandSameNameEdos(beams, service());
    onPickResult(beams);
}

void TDRBeamCheckFrmBase::loadEdos(const TDRBeams& beams)
{
    if (beams.empty())
        return;
    classifyEdos(beams);
    // Ids are remembered rather than pointers, so that a later refresh can leave out beams that
    // have been deleted since.
    m_edoIds.assign(beams);
    m_pPanel->setGroups(&m_groups, 0);
}

TDRBeams TDRBeamCheckFrmBase::beamsToRefresh() const
{
    return m_edoIds.existing([this](qint64 id) { return findBeam(id); });
}

void TDRBeamCheckFrmBase::refreshEdos()
{
    // Groups are recognised by their two upper texts, because the group objects themselves do not
    // survive classifyEdos().
    const auto textsOf = [](const TDRClassifyGroupData* group) {
        return group ? QStringList{group->topLeft(), group->topRight()} : QStringList();
    };
    // Regrouping takes the host's selection, which a running pick gets back.
    const PickedSoFar picked(service());
    const SuspendedPainting suspended(this);
    // Has to be read before classifyEdos(), which deletes the group. Without a current group the
    // list is empty and matches nothing, since an existing group gives two strings.
    const QStringList current = textsOf(m_pPanel->currentGroup());
    classifyEdos(beamsToRefresh());
    const auto same = std::find_if(m_groups.begin(), m_groups.end(),
                                   [&](const auto* group) { return textsOf(group) == current; });
    // The group is selected wherever it now stands: one that was at index 1 and has come to agree
    // may be found at index 6. If it has gone, -1 is passed.
    m_pPanel->setGroups(&m_groups, same == m_groups.end() ? -1 : int(same - m_groups.begin()));
}

void TDRBeamCheckFrmBase::classifyEdos(const TDRBeams& beams)
{
    // The panel must let go of the old groups before they are deleted on the next line.
    m_pPanel->setGroups(nullptr, -1);
    // The new groups are built first and put into m_groups, and only then are the old ones
    // deleted, so m_groups does not hold dangling pointers.
    qDeleteAll(std::exchange(m_groups, buildGroups(TDRBeamCheckOperation::classifyBeams(beams))));
}

std::vector<TDRClassifyGroupData*>
TDRBeamCheckFrmBase::buildGroups(const std::map<QString, TDRBeams>& beamsByKey) const
{
    const Splitter split = makeSplitter();
    std::vector<TDRClassifyGroupData*> disagreeing;
    std::vector<TDRClassifyGroupData*> agreeing;
    for (const auto& [key, beams] : beamsByKey) {
        // One beam with the mark is enough for the whole group to count as checked.
        const bool isChecked = std::any_of(beams.begin(), beams.end(), [this](IHXVElementDrawObj* beam) {
            return beam->properties()->boolValue(m_check.checkedProperty);
        });
        const BeamClasses classes = split(beams);
        // A group for which the splitter finds nothing is dropped, unless it is checked. In that
        // case it stays in the list, without tiles and with the count 0.
        if (classes.empty() && !isChecked)
            continue;

        TDRClassifyGroupData* group = createGroup(key, classes);
        // Agreement needs one outer class that holds one inner class. Beams a and b agree as {{a,
        // b}}, but not as {{a}, {b}} in one outer class, nor when they fall into two outer
        // classes.
        const bool agrees = isChecked || (classes.size() == 1 && classes.front().size() == 1);
        group->setTopLeftColor(agrees ? Qt::green : Qt::red);
        if (isChecked)
            group->setBottomRight("审");
        (agrees ? agreeing : disagreeing).push_back(group);
    }

    sortGroups(disagreeing, m_check.groupOrder);
    sortGroups(agreeing, m_check.groupOrder);
    // Set after sorting, because only then is it known which disagreeing group comes last and
    // borders on the agreeing ones.
    if (!disagreeing.empty())
        disagreeing.back()->setSeperator(true);
    disagreeing.insert(disagreeing.end(), agreeing.begin(), agreeing.end());
    return disagreeing;
}

TDRClassifyGroupData* TDRBeamCheckFrmBase::createGroup(const QString& key, const BeamClasses& classes) const
{
    // A key "A|2" puts "A" at the top left and "(2)" at the top right. Without a '|' the top right
    // stays empty. Splitting gives at least one part, even for an empty key, so parts[0] exists.
    const QStringList parts = key.split('|');
    TDRClassifyGroupData* group =
        innerCreateClassifyData(parts[0], parts.size() > 1 ? QStringLiteral("(%1)").arg(parts[1]) : QString(),
                                {}, {}, kCardOffset, service());
    for (size_t upper = 0; upper < classes.size(); ++upper) {
        for (size_t lower = 0; lower < classes[upper].size(); ++lower) {
            for (IHXVElementDrawObj* beam : classes[upper][lower]) {
                // The inner number starts again at 0 in each outer class, so a tile's class is
                // known only from both numbers. If the first outer class has two inner ones and
                // the second has one, the pairs of outer and inner are (0,0), (0,1) and (1,0).
                TDRGroupClassifyItemData* tile = innerCreateGroupClassifyItemData(beam, int(lower));
                tile->m_nParentGroupIndex = int(upper);
                tile->m_nSeparatorWidth = m_pPanel->itemsView()->width();
                tile->setPicFilePath(beamIconPath(beam));
                showDirection(tile, beam);
                group->items().push_back(tile);
            }
        }
    }
    group->setBottomLeft(QString::number(group->items().size()));
    return group;
}

// Changing beams

void TDRBeamCheckFrmBase::setGroupChecked(bool checked, const UndoTexts& texts)
{
    // Returns before the undo entry is opened, so that no empty step is recorded.
    if (!m_pPanel->currentGroup())
        return;
    // Declared before the edit and therefore destroyed after it, so the edit is finished while the
    // undo entry is still open.
    const UndoEntry undo(texts);
    const ModelEdit edit(service()->model());
    for (const TDRClassifyItemData* tile : currentTiles()) {
        // The notification leads to onNotify(), which merely notes that a regrouping is due.
        // Regrouping inside this loop would delete the tiles it is walking through.
        if (IHXVElementDrawObj* beam = findBeam(tile->edoId()))
            beam->properties()->setBool(m_check.checkedProperty, checked, Notify);
    }
}

void TDRBeamCheckFrmBase::onBeamItemClicked(const QModelIndex& index)
{
    m_brush->offerSource(index);
}

void TDRBeamCheckFrmBase::onBrushFinishApply()
{
    const Tiles targets = selectedTiles();
    IHXVElementDrawObj* source = m_brush->source();
    if (targets.empty() || !source)
        return;
    const UndoEntry undo(m_brushTexts.undo);
    const ModelEdit edit(service()->model());
    // Marks from an earlier copy are removed, so that those left afterwards tell of this one
    // alone.
    clearStatePictures();
    // copyToTiles() compares the source with what findBeam() returns, which is the first object of
    // a chain, so the source has to be one too.
    copyToTiles(source->firstOwner(), targets, m_brushTexts,
                targets.size() >= QueryProgress::kFewestTilesShown);
    m_pPanel->itemsView()->clearSelection();
}

void TDRBeamCheckFrmBase::copyToTiles(IHXVElementDrawObj* source, const Tiles& targets,
                                      const CopyTexts& texts, bool showsProgress)
{
    const QueryProgress progress(this, texts.progressTitle, texts.progressText, showsProgress);
    int copied = 0;
    // A set, so that a reason shared by many beams is reported once.
    std::set<TDRBeamCheckErrorType> errors;
    {
        // The block ends the suspension before the message box opens, so the tiles can show their
        // new marks behind it.
        const SuspendedPainting suspended(m_pPanel->itemsView());
        int done = 0;
        for (TDRClassifyItemData* tile : targets) {
            // Reports the tiles dealt with before this one: the third of 20 reports 2. Tiles whose
            // beam is gone count as well.
            progress.updatePercent(done++, int(targets.size()));
            IHXVElementDrawObj* beam = findBeam(tile->edoId());
            if (!beam)
                continue;
            // The source may be among the targets. It is neither copied nor counted, and just
            // loses its mark.
            if (beam == source) {
                tile->setPicStateFilePath({});
            } else if (const auto error = m_check.copy(source, beam, service());
                       error == TDRBeamCheckErrorType::Success) {
                ++copied;
                tile->setPicStateFilePath(":/PluginRes/images/success.png");
            } else {
                errors.insert(error);
                tile->setPicStateFilePath(":/PluginRes/images/warning.png");
            }
        }
    }
    const QString result =
        errors.empty() ? texts.allCopied.arg(copied)
                       : texts.someRefused.arg(copied) + TDRBeamCheckOperation::buildErrorMessage(errors);
    progress.finish(result);
    HXVMessageBox::information(this, texts.resultTitle, result);
}

void TDRBeamCheckFrmBase::onChangeBeamDirection()
{
    const Tiles tiles = selectedTiles();
    if (tiles.empty())
        return HXVMessageBox::information(this, "更换梁方向", "请至少选择一个梁！");

    const UndoEntry undo(m_check.reversalTexts);
    const ModelEdit edit(service()->model());
    for (TDRClassifyItemData* tile : tiles) {
        IHXVElementDrawObj* beam = findBeam(tile->edoId());
        // A beam that could not be reversed keeps its direction value and its mark.
        if (!beam || !TDRBeamDirectionOperation().reverseBeam(beam))
            continue;
        // Any value other than Forward turns into Forward.
        const Direction direction = beam->properties()->intValue(kDirection) == Forward ? Reversed : Forward;
        // The chain is entered anew through firstOwner(), because the reversal may have made
        // another object the first. The whole chain gets the value, so it can be read from
        // whichever object a tile still refers to.
        for (IHXVElementDrawObj* owner = beam->firstOwner(); owner; owner = owner->nextOwner())
            owner->properties()->setInt(kDirection, direction, Notify);
        showDirection(tile, beam);
    }
}

// Following the model

void TDRBeamCheckFrmBase::clearStatePictures()
{
    const SuspendedPainting suspended(m_pPanel->itemsView());
    for (TDRClassifyItemData* tile : currentTiles())
        tile->setPicStateFilePath({});
}

void TDRBeamCheckFrmBase::onAfterUndoRedo()
{
    // The marks tell how a copy went, which no longer holds once it has been undone or redone.
    clearStatePictures();
    refreshTiles();
}

void TDRBeamCheckFrmBase::refreshTiles()
{
    const PickedSoFar picked(service());
    const SuspendedPainting suspended(this);
    const SelectionUpdate selection(service());
    for (const TDRClassifyGroupData* group : m_groups) {
        for (TDRClassifyItemData* tile : group->items()) {
            IHXVElementDrawObj* shown = edoOfTile(service(), tile);
            // The tile of a deleted beam stays as it is until the next regrouping.
            if (!shown)
                continue;
            // A reversal has taken the number to the other end of the chain, and the tile goes with it.
            IHXVElementDrawObj* beam = shown->firstOwner();
            // Only a selected beam has its selection moved to the new first object, so unselected
            // beams stay unselected.
            if (beam != shown && selection->contains(shown)) {
                selection->remove(shown);
                selection->add(beam);
            }
            tile->setEdoId(beam->id());
            tile->setPicFilePath(beamIconPath(beam));
            showDirection(tile, beam);
        }
    }
}

void TDRBeamCheckFrmBase::onNotify(int event, IHXVProperties* properties, void* payload, bool)
{
    const IHXVEObject* owner = properties->object();
    // The payload is cast to a property below, which is why other events and empty payloads are
    // turned away here.
    if (event != HXVModelEvent::ValueChanged || !payload || !isBeamElementType(owner)
        || owner->objectType() != IHXVEObject::DrawObject || owner->isDeleted())
        return;
    const QString name = static_cast<IHXVProperty*>(payload)->schema()->name();
    // The flags are only added to, so a later change in the same batch cannot cancel an earlier
    // one.
    m_bRefreshIcons |= name == kDirection;
    m_bRegroup |= name == m_check.checkedProperty;
}

void TDRBeamCheckFrmBase::onNotify(int event, IHXVElementDrawObj* object, void* payload, bool)
{
    m_bRefreshIcons |= isBeamElementType(object)
                       && (isEdoLockStateChanged(event, payload) || isRealAfterEdoAdd(event, payload)
                           || isBeforeEdoDelete(event, payload));
}

void TDRBeamCheckFrmBase::onCalculate()
{
    // Each flag is cleared before its work starts, so a change noted during that work is kept for
    // the next batch.
    if (std::exchange(m_bRefreshIcons, false))
        refreshTiles();
    if (std::exchange(m_bRegroup, false))
        refreshEdos();
}
