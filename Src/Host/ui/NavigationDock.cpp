/*
 * Fills a dock with a floor chooser and a table of element types, each with its number of objects
 * on the current floor. A pick by the user goes only to the service's state; the watcher then
 * reports the change, and refresh() redraws both widgets from that state. The redraw must not look
 * like a pick, or it would write back into the state it reads.
 */
#include "NavigationDock.h"

#include "Host/model/ElementKinds.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace host {
namespace {

enum Column { NameColumn, CountColumn };

int elementTypeOf(const QTreeWidgetItem* item)
{
    return item->data(NameColumn, Qt::UserRole).toInt();
}

} // namespace

NavigationDock::NavigationDock(IHXVService* service, const HXVComponentPluginMgr& components)
    : HXVElementListFrame("导航")
    , m_service(service)
    , m_floors(new QComboBox)
    , m_kinds(new QTreeWidget)
    , m_watcher(service, [this](int code) {
        // Other notices are ignored, since a refresh rebuilds the floor list and, with a floor
        // current, runs a query for each row.
        if (code == ServiceWatcher::ModelChanged || code == HXVNotice::CurrentFloorChanged
            || code == HXVNotice::CurrentElementTypeChanged)
            refresh();
    })
{
    setObjectName("DockElementList");
    setFeatures(DockWidgetMovable);

    m_kinds->setHeaderLabels({"构件类型", "图元"});
    m_kinds->setRootIsDecorated(false);
    m_kinds->setStyleSheet("QTreeView::item { height: 22px; }");
    m_kinds->header()->setStretchLastSection(false);
    m_kinds->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_kinds->header()->resizeSection(CountColumn, 56);
    for (const ElementKind& kind : elementKinds()) {
        // Rows are made only here, so a kind skipped now stays out of the table for the life of
        // the dock.
        if (kind.contextCode < 0 || !components.isElementTypeEnabled(kind.elementType))
            continue;
        auto* item = new QTreeWidgetItem(m_kinds, {kind.name});
        item->setData(NameColumn, Qt::UserRole, kind.elementType);
        item->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
    }

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 0, 4);
    layout->addWidget(m_floors);
    layout->addWidget(m_kinds);
    setWidget(content);
    refresh();

    // activated() comes only from the user, unlike currentIndexChanged(), so the clear() and
    // setCurrentIndex() in showFloors() set no floor.
    connect(m_floors, qOverload<int>(&QComboBox::activated), this, [this] {
        m_service->state()->setCurrentFloor(
            m_service->model()->findFloor(m_floors->currentData().toLongLong()));
    });
    connect(m_kinds, &QTreeWidget::itemSelectionChanged, this, [this] {
        // value(0) yields null for an empty selection, which leaves the current type as it was.
        if (const QTreeWidgetItem* item = m_kinds->selectedItems().value(0))
            m_service->state()->setCurrentElementType(elementTypeOf(item));
    });
}

void NavigationDock::refresh()
{
    showFloors();
    const IHXVFloor* floor = m_service->state()->currentFloor();
    const QSignalBlocker notByTheUser(m_kinds);
    for (int row = 0; row < m_kinds->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_kinds->topLevelItem(row);
        const int count =
            floor ? m_service->model()->drawObjManager()->query(floor->id(), elementTypeOf(item)).size() : 0;
        item->setText(CountColumn, count > 0 ? QString::number(count) : QString());
        if (elementTypeOf(item) == m_service->state()->currentElementType() && !item->isSelected())
            m_kinds->setCurrentItem(item);
    }
}

void NavigationDock::showFloors()
{
    m_floors->clear();
    // Inserting at 0 turns the model's order round: floors 1, 2, 3 are listed as 3, 2, 1. The ID
    // goes along as item data, so the floor is found again by ID and not by name.
    for (const IHXVFloor* floor : m_service->model()->floors())
        m_floors->insertItem(0, floor->name(), floor->id()); // the top floor on top
    if (const IHXVFloor* current = m_service->state()->currentFloor())
        m_floors->setCurrentIndex(m_floors->findData(current->id()));
}

} // namespace host
