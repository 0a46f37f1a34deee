#pragma once

#include "Host/model/ModelBuilder.h"
#include "column/panel/TDRColumnHoopHelper.h"
#include "column/panel/TDRGroupClassifyItemData.h"
#include "column/panel/Tiles.h"
#include "common/SplitNumber.h"
#include "support/WorkbenchTest.h"

#include <QAbstractItemModelTester>

namespace test {

/// A project with the columns KZ1 to KZ6, numbered 6 to 1, and the means to work a panel that shows them.
class PanelTest : public WorkbenchTest
{
protected:
    PanelTest()
    {
        open(sample::gridBuilder(1, 2));
        host::ModelBuilder builder(service()->model());
        for (int i = 0; i < 6; ++i) {
            const IHXVElement* element = builder.addElement(service()->state()->currentFloor(),
                                                            TElementType::Column, QString("KZ%1").arg(i + 1));
            columns << builder.addColumn(element, {3000.0 * i, -5000});
            SplitNumber{"Z", QString::number(6 - i), ""}.writeTo(columns.last());
        }
    }

    /// A new group that lives as long as the test. Each tile is a column's index, and its sub-group.
    TDRClassifyGroupData* addGroup(const QString& name, const std::vector<std::pair<int, int>>& tiles)
    {
        TDRClassifyGroupData* group =
            innerCreateClassifyData(name, "-1.5", QString::number(tiles.size()), "0/0", 50, service());
        m_ownedGroups.emplace_back(group);
        groups.push_back(group);
        for (const auto& [column, subGroup] : tiles)
            group->items().push_back(innerCreateGroupClassifyItemData(columns[column], subGroup));
        return group;
    }

    /// Aborts the test when the model breaks one of Qt's rules, or nests its resets.
    static void watch(QAbstractItemModel* model)
    {
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
        const auto resetting = std::make_shared<bool>(false);
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset,
                         [=] { EXPECT_FALSE(std::exchange(*resetting, true)); });
        QObject::connect(model, &QAbstractItemModel::modelReset, [=] { *resetting = false; });
    }

    /// The names of the tiles, with "|" for a separator.
    static QString rows(const QAbstractItemModel& model)
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            names << (index.flags() ? index.data(EdoNameRole).toString() : "|");
        }
        return names.join(' ');
    }

    static QPoint centerOf(QListView* view, int row)
    {
        return view->visualRect(view->model()->index(row, 0)).center();
    }

    static void clickRows(QListView* view, const std::vector<int>& rows)
    {
        Qt::KeyboardModifiers modifiers;
        for (const int row : rows) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, centerOf(view, row));
            modifiers = Qt::ControlModifier;
        }
    }

    /// Chooses the entry from the widget's context menu, if it is there, and gives the texts of all entries.
    static QStringList fromMenu(QWidget* widget, const QString& entry = {})
    {
        QStringList texts;
        const QObject waiting;
        QTimer::singleShot(0, &waiting, [&] {
            QPointer menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            for (QAction* action : menu->actions()) {
                texts << action->text();
                if (!entry.isEmpty() && action->text() == entry)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu,
                            texts.contains(entry) && !entry.isEmpty() ? Qt::Key_Return : Qt::Key_Escape);
        });
        emit widget->customContextMenuRequested({5, 5});
        return texts;
    }

    std::vector<IHXVElementDrawObj*> hostSelection() { return service()->state()->selection()->objects(); }
    IHXVCommandLog* history() { return service()->commandLog(); }

    QList<IHXVElementDrawObj*> columns;
    std::vector<TDRClassifyGroupData*> groups;

private:
    std::vector<std::unique_ptr<TDRClassifyGroupData>> m_ownedGroups;
};

} // namespace test
