/*
 * Offers the elements of a model as a tree of floors with check boxes and reports which ones are
 * checked. init builds a root, a branch for each floor that has something to show and a leaf for
 * each element; getElements later reads the ids back from the leaves. The two are tied by
 * kElementIdRole, which only leaves carry.
 */
#include "host/TDRProjectTreeWidget.h"

#include "host/HXVService.h"

namespace {

constexpr int kElementIdRole = Qt::UserRole;

QTreeWidgetItem* newBranch(const QString& text, const QList<QTreeWidgetItem*>& children)
{
    auto* branch = new QTreeWidgetItem(QStringList(text));
    // The box of a branch follows its children: checked if all are, partly checked if some are.
    branch->setFlags(branch->flags() | Qt::ItemIsAutoTristate);
    branch->addChildren(children);
    return branch;
}

} // namespace

TDRProjectTreeWidget::TDRProjectTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
}

void TDRProjectTreeWidget::init(IHXVService* service, const std::set<int>& elementTypes)
{
    QList<QTreeWidgetItem*> floors;
    for (const IHXVFloor* floor : service->model()->floors()) {
        QList<QTreeWidgetItem*> elements;
        for (const int type : elementTypes) {
            for (const IHXVElement* element : service->model()->elementManager()->query(floor->id(), type)) {
                if (element->drawObjs().isEmpty())
                    continue;
                auto* item = new QTreeWidgetItem(QStringList(element->name()));
                item->setData(0, kElementIdRole, element->id());
                item->setCheckState(0,
                                    floor == service->state()->currentFloor() ? Qt::Checked : Qt::Unchecked);
                elements << item;
            }
        }
        if (!elements.isEmpty())
            floors << newBranch(floor->name(), elements);
    }

    clear();
    addTopLevelItem(newBranch("全部楼层", floors));
    topLevelItem(0)->setExpanded(true);
    // Expansion works only for items already in the tree, so this comes last. The current floor
    // has all its leaves checked, so it alone can open.
    for (QTreeWidgetItem* floor : qAsConst(floors))
        floor->setExpanded(floor->checkState(0) == Qt::Checked);
}

std::vector<qint64> TDRProjectTreeWidget::getElements() const
{
    std::vector<qint64> ids;
    for (const QTreeWidgetItem* item : findItems({}, Qt::MatchContains | Qt::MatchRecursive)) {
        if (const QVariant id = item->data(0, kElementIdRole);
            id.isValid() && item->checkState(0) == Qt::Checked)
            ids.push_back(id.toLongLong());
    }
    return ids;
}
