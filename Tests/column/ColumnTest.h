#pragma once

#include "host/TDRModel.h"
#include "support/WorkbenchTest.h"

namespace test {

/// Works on the columns of the showcase.
class ColumnTest : public WorkbenchTest
{
protected:
    // Places of columns.
    static constexpr QPointF kCorner{0, 0};            ///< 600 wide on the ground floor, 550 above
    static constexpr QPointF kInner{6000, 6000};       ///< bars of 22 on the ground floor, of 20 above
    static constexpr QPointF kOnDeepRaft{12000, 8700}; ///< an inner column too
    static constexpr QPointF kStopsEarly{25200, 6000}; ///< on the ground floor only
    static constexpr QPointF kStartsLate{15600, 6000}; ///< on the upper floors only

    /// Storey 1 is the ground floor.
    IHXVFloor* storey(int number) { return service()->model()->floors().at(number); }

    IHXVElementDrawObj* column(QPointF place, int storeyNumber = 1)
    {
        for (IHXVElementDrawObj* candidate : storey(storeyNumber)->drawObjs({TElementType::Column})) {
            if (candidate->shape()->outline().boundingRect().center() == place)
                return candidate;
        }
        return nullptr;
    }

    static QVector<ITDRColumnStraightBar*> barsOf(const IHXVElementDrawObj* edo)
    {
        return TDRColumnStraightBarManager::instance()->findByOwnerId(edo->id());
    }

    /// A letter for the top of each bar, then one for each foot: connected, bent, dowelled, or a dot.
    static QString marksOf(const IHXVElementDrawObj* edo)
    {
        QString tops;
        QString feet;
        for (const ITDRColumnStraightBar* bar : barsOf(edo)) {
            tops += QString(bar->above() ? "c" : "") + (bar->hasTopBend() ? "b" : "")
                    + (bar->isTopMarked() ? "" : ".");
            feet += QString(bar->below() ? "c" : "") + (bar->hasDowelBar() ? "d" : "")
                    + (bar->isFootMarked() ? "" : ".");
        }
        return tops + ' ' + feet;
    }

    /// The calculated longitudinal bars, as "count x length" each.
    QString lengthsOf(const IHXVElementDrawObj* edo)
    {
        QStringList lines;
        for (const ITDRMainBar& bar : GetTDRProjectExtra(service())->barCommandModel()->bars(edo->id())) {
            if (bar.kind == ITDRMainBar::Longitudinal)
                lines << QStringLiteral("%1x%2").arg(bar.count).arg(bar.length);
        }
        return lines.join(' ');
    }

    IHXVCommandLog* history() { return service()->commandLog(); }

    template <class Widget>
    Widget* child(const QString& name = {})
    {
        return toolWindow()->findChild<Widget*>(name);
    }

    static void clickRow(QListView* view, int row, Qt::KeyboardModifiers modifiers = {})
    {
        settle();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualRect(view->model()->index(row, 0)).center());
        settle();
    }

    /// False when the entry is disabled.
    static bool chooseFromMenu(QWidget* widget, const QString& text)
    {
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            for (QAction* entry : menu->actions()) {
                if (entry->text() == text && entry->isEnabled()) {
                    chosen = true;
                    menu->setActiveAction(entry);
                }
            }
            QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
        });
        emit widget->customContextMenuRequested({5, 5});
        settle();
        return chosen;
    }
};

} // namespace test
