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

    /// The calculated bars, as "count x length" each.
    QString lengthsOf(const IHXVElementDrawObj* edo)
    {
        QStringList lines;
        for (const ITDRMainBar& bar : GetTDRProjectExtra(service())->barCommandModel()->bars(edo->id()))
            lines << QStringLiteral("%1x%2").arg(bar.count).arg(bar.length);
        return lines.join(' ');
    }

    IHXVCommandLog* history() { return service()->commandLog(); }
};

} // namespace test
