/*
 * Runs the window that shows the bar arrangement of one column or beam at a time, chosen by floor
 * and member. Execute fills the floor box and the member tree; a change of floor lists the members
 * anew, and a change of member goes through choose and show to the matching diagram page. The plan
 * and the window follow each other: a selection in the plan is looked up in the tree, and a choice
 * in the tree is selected in the plan. followsPlan breaks the circle between them, and the watcher
 * reacts to changes of the model.
 */
#include "BarElevation.h"
#include "Host/ui/ServiceWatcher.h"
#include "host/TDRBarArrangeDiagram.h"
#include "host/TDRBeamBarArrangeDiagram.h"
#include "host/TDRBusinessOper.h"
#include "host/TDRColumnModel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// The values are the indexes of the pages in the stack, so the constructor must add the pages in
// this order.
enum Page { NoMember, ColumnPage, BeamPage };

/// A kind of member that has a diagram.
struct Kind
{
    const char16_t* label;
    int elementType;
    Page page;
};

// Groups in the tree come in this order, and an item keeps the index of its row here as KindRole.
constexpr Kind kKinds[] = {
    {u"柱", TElementType::Column, ColumnPage},
    {u"梁", TElementType::Beam, BeamPage},
    {u"基础梁", TElementType::FoundationBeam, BeamPage},
};

enum Role { IdRole = Qt::UserRole, KindRole };

constexpr QSize kPreferredSize(1000, 680);
constexpr int kListWidth = 220;

/// By class, for as long as the library is loaded.
QByteArray s_geometry;

/// The storey of the one column, as the column calculation sees it.
TDRColumnArrangeInfo arrangeInfoOf(IHXVElementDrawObj* column)
{
    using Beams = TDRColumnAutoCalcBeamHeight;
    using Foundations = TDRColumnAutoCalcFoundationThickness;

    TDRColumnArrangeInfo info;
    info.floorId = column->floorId();
    info.edoIds = {column->id()};
    info.beamHeight = Beams::GetBeamHeight(column);
    info.netHeight = Beams::calcNetHeight(column, info.beamHeight);
    // A column that stands on another starts above the beams of the floor below.
    const QList<IHXVElementDrawObj*> below = TDRColumnCommon::findDownColumn(column);
    info.foundationThickness =
        below.isEmpty() ? Foundations::GetFoundationThickness(column) : Beams::GetBeamHeight(below.front());
    // Needs the thickness from the step before: the calculated elevation is lowered by it.
    info.foundationBottomElev = Foundations::calcBottomElev(column) - info.foundationThickness;
    info.buildFloorInfo(column);
    return info;
}

} // namespace

struct TDRBarArrangeDiagramManagerFrm::Private
{
    Private(IHXVService* service, TDRBarArrangeDiagramManagerFrm* window)
        : service(service)
        , columns(new TDRColumnBarArrangeDiagramWidget(service, window))
        , beams(new TDRBeamBarArrangeDiagramWidget(service, window))
        , watcher(service, [this](int code) { onServiceChanged(code); })
    {
    }

    void onServiceChanged(int code)
    {
        if (code == host::ServiceWatcher::ModelChanged) {
            // The floors come first, since list reads the floor from the box.
            listFloors();
            list(Keep);
        } else if (code == HXVNotice::SelectionChanged && !followsPlan)
            followSelection();
        else if (code == HXVNotice::CurrentFloorChanged)
            showFloor(service->state()->currentFloor());
    }

    qint64 floorId() const { return floors->currentData().toLongLong(); }

    // A floor that is null or not in the box leaves everything as it is; so does the shown one, as
    // the box reports only a change of index.
    void showFloor(const IHXVFloor* floor)
    {
        // Listing the floor anew chooses its first member.
        if (const int index = floor ? floors->findData(floor->id()) : -1; index >= 0)
            floors->setCurrentIndex(index);
    }

    /// Keeps the shown floor while it exists.
    void listFloors()
    {
        // Clearing and filling would otherwise report new indexes, and each would list the members
        // again.
        const QSignalBlocker blocker(floors);
        const qint64 shown = floorId();
        floors->clear();
        for (const IHXVFloor* floor : service->model()->floors())
            floors->addItem(floor->name(), floor->id());
        // A floor that is gone is found at -1, which becomes 0, the first floor.
        floors->setCurrentIndex(std::max(floors->findData(shown), 0));
    }

    enum Choice { Keep, First };

    /// The members of the shown floor that have bars.
    void list(Choice choice)
    {
        // Read before the tree is rebuilt, because show overwrites chosenId further down.
        const qint64 kept = chosenId;
        const int scrolled = members->verticalScrollBar()->value();
        ITDRProject* project = GetTDRProjectExtra(service);
        const IHXVFloor* floor = service->model()->findFloor(floorId());
        {
            // Without this, clearing the tree would report a new current item and lead to choose
            // in the middle of the rebuild.
            const QSignalBlocker blocker(members);
            members->clear();
            for (size_t kind = 0; project && floor && kind < std::size(kKinds); ++kind) {
                QList<QTreeWidgetItem*> items;
                QSet<qint64> listed;
                for (IHXVElementDrawObj* object : floor->drawObjs({kKinds[kind].elementType})) {
                    // The bars of a chain are stored with its first object.
                    IHXVElementDrawObj* owner = object->firstOwner();
                    // Three objects of one chain share an owner and give one row; an owner without
                    // bars gives none.
                    if (listed.contains(owner->id()) || project->barCommandModel()->bars(owner->id()).empty())
                        continue;
                    listed << owner->id();
                    auto* item = new QTreeWidgetItem({host::memberTitle(owner)});
                    item->setData(0, IdRole, owner->id());
                    item->setData(0, KindRole, int(kind));
                    items << item;
                }
                if (items.isEmpty())
                    continue;
                // Members with equal titles keep the order in which the floor gave them.
                std::stable_sort(items.begin(), items.end(), [](const auto* a, const auto* b) {
                    return TDRStrCompareOperation::strCompare(a->text(0), b->text(0)) < 0;
                });
                auto* group = new QTreeWidgetItem({QStringLiteral("%1（%2）")
                                                       .arg(QString::fromUtf16(kKinds[kind].label))
                                                       .arg(items.size())});
                // Enabled but not selectable: a group is only a heading.
                group->setFlags(Qt::ItemIsEnabled);
                group->addChildren(items);
                members->addTopLevelItem(group);
                group->setExpanded(true);
            }
        }
        // If the kept member is gone, Keep leaves nothing chosen, while First takes the first
        // member of the first group. Groups are never empty, so that child exists.
        QTreeWidgetItem* next = itemOf(kept);
        if (!next && choice == First && members->topLevelItemCount() > 0)
            next = members->topLevelItem(0)->child(0);
        // Setting the current item reaches choose, which must not alter the selection in the plan
        // here.
        const QScopedValueRollback quiet(followsPlan, true);
        members->setCurrentItem(next);
        // Called directly as well, because the tree reports nothing when the current item stays
        // null, and the page must still be brought up to date.
        show(next);
        // Comes last, since making an item current can scroll the tree.
        if (choice == Keep)
            members->verticalScrollBar()->setValue(scrolled);
    }

    QTreeWidgetItem* itemOf(qint64 id) const
    {
        for (int group = 0; group < members->topLevelItemCount(); ++group) {
            for (int row = 0; row < members->topLevelItem(group)->childCount(); ++row) {
                QTreeWidgetItem* item = members->topLevelItem(group)->child(row);
                if (item->data(0, IdRole).toLongLong() == id)
                    return item;
            }
        }
        return nullptr;
    }

    /// The first selected member that has a diagram.
    void followSelection()
    {
        for (IHXVElementDrawObj* selected : service->state()->selection()->objects()) {
            IHXVElementDrawObj* owner = selected->firstOwner();
            // Changing the floor lists its members at once, so the search below runs in the new
            // list.
            if (owner->floorId() != floorId())
                showFloor(owner->floor());
            if (QTreeWidgetItem* item = itemOf(owner->id())) {
                const QScopedValueRollback quiet(followsPlan, true);
                members->setCurrentItem(item);
                return;
            }
        }
    }

    /// A member that the user chooses here is selected in the plan too, which shows where it is.
    void choose(QTreeWidgetItem* item)
    {
        // Must run first: it sets chosenId, by which the member is found below.
        show(item);
        IHXVElementDrawObj* member = service->model()->drawObjManager()->findById(chosenId);
        const IHXVFloor* shownInPlan = service->state()->currentFloor();
        // A member on another floor than the plan shows is not selected there.
        if (followsPlan || !member || !shownInPlan || member->floorId() != shownInPlan->id())
            return;
        // A SelectionChanged that arrives while this holds is not followed back into the tree.
        const QScopedValueRollback quiet(followsPlan, true);
        IHXVSelection* selection = service->state()->selection();
        selection->beginUpdate();
        selection->clear();
        selection->add(member);
        selection->endUpdate();
    }

    void show(QTreeWidgetItem* item)
    {
        // A group has no parent item and so counts as no member. A member that can no longer be
        // found gives the empty page too.
        IHXVElementDrawObj* member =
            item && item->parent()
                ? service->model()->drawObjManager()->findById(item->data(0, IdRole).toLongLong())
                : nullptr;
        const Kind* kind = member ? &kKinds[item->data(0, KindRole).toInt()] : nullptr;
        chosenId = member ? member->id() : -1;
        chosenPage = kind ? kind->page : NoMember;
        if (chosenPage == ColumnPage)
            columns->refreshData(arrangeInfoOf(member), false);
        else if (chosenPage == BeamPage)
            beams->refreshData(member, false);
        pages->setCurrentIndex(chosenPage);

        none->setText(members->topLevelItemCount() > 0 ? "请在左侧或平面中选择构件"
                                                       : "本层没有已计算钢筋的构件");
        // All three texts go into one arg call, so a "%1" inside a name is not taken for a place
        // to fill.
        title->setText(kind ? QStringLiteral("%1　%2　%3")
                                  .arg(floors->currentText(), QString::fromUtf16(kind->label), item->text(0))
                            : QString());
    }

    IHXVService* service;
    // Owned by the window.
    QComboBox* floors = new QComboBox;
    QTreeWidget* members = new QTreeWidget;
    QLabel* title = new QLabel;
    QLabel* none = new QLabel;
    QStackedWidget* pages = new QStackedWidget;
    TDRColumnBarArrangeDiagramWidget* columns;
    TDRBeamBarArrangeDiagramWidget* beams;

    // The object id of the chain's first object, or -1 when nothing is chosen.
    qint64 chosenId = -1;
    Page chosenPage = NoMember;
    bool followsPlan = false; ///< while the choice comes from the plan or the model
    // Declared last, so it is made after the widgets that its callback uses and destroyed before
    // the other fields.
    host::ServiceWatcher watcher;
};

TDRBarArrangeDiagramManagerFrm::TDRBarArrangeDiagramManagerFrm(IHXVService* service, QWidget* parent)
    : HXVDialog(parent, "钢筋排布图")
    , d(std::make_unique<Private>(service, this))
{
    d->floors->setObjectName("FloorBox");
    d->members->setObjectName("MemberTree");
    d->members->setHeaderHidden(true);
    d->members->setUniformRowHeights(true);
    d->title->setObjectName("MemberTitle");
    d->title->setTextFormat(Qt::PlainText);
    d->none->setObjectName("NoMember");
    d->none->setAlignment(Qt::AlignCenter);
    d->pages->addWidget(d->none);
    d->pages->addWidget(d->columns);
    d->pages->addWidget(d->beams);

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins({});
    leftLayout->addWidget(d->floors);
    leftLayout->addWidget(d->members);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins({});
    rightLayout->addWidget(d->title);
    rightLayout->addWidget(d->pages, 1);
    auto* splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kListWidth, kPreferredSize.width() - kListWidth});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    connect(d->floors, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { d->list(Private::First); });
    connect(d->members, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { d->choose(item); });

    const QSize room = screen()->availableGeometry().size();
    // If one side does not fit, both are taken from the screen: 1024 by 600 gives 921 by 480.
    const bool fits = kPreferredSize.width() <= room.width() && kPreferredSize.height() <= room.height();
    resize(fits ? kPreferredSize : QSize(int(0.9 * room.width()), int(0.8 * room.height())));
}

TDRBarArrangeDiagramManagerFrm::~TDRBarArrangeDiagramManagerFrm()
{
    // The list and the floors would report their last changes after the private part is gone.
    d->members->disconnect(this);
    d->floors->disconnect(this);
}

void TDRBarArrangeDiagramManagerFrm::restoreGeometryState()
{
    if (!s_geometry.isEmpty())
        restoreGeometry(s_geometry);
}

// The order matters: followSelection searches the tree, which list fills for the floor set before.
void TDRBarArrangeDiagramManagerFrm::Execute()
{
    d->listFloors();
    if (const IHXVFloor* current = d->service->state()->currentFloor()) {
        // Kept quiet because list follows anyway, also when the index does not change.
        const QSignalBlocker blocker(d->floors);
        d->floors->setCurrentIndex(std::max(d->floors->findData(current->id()), 0));
    }
    d->list(Private::First);
    d->followSelection();
}

int TDRBarArrangeDiagramManagerFrm::isTabChangedNeedClosed() const
{
    // Answers 1 only while a column is shown; beams and the empty page give 0.
    return d->chosenPage == ColumnPage ? 1 : 0;
}

void TDRBarArrangeDiagramManagerFrm::closeEvent(QCloseEvent* event)
{
    s_geometry = saveGeometry();
    HXVDialog::closeEvent(event);
}
