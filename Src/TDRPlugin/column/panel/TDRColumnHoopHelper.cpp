#include "TDRColumnHoopHelper.h"

#include "Tiles.h"
#include "host/TDRHoopBarCounts.h"
#include "host/TDRModel.h"

QString TDRColumnHoopHelper::columnIconPath(IHXVService* service, IHXVElementDrawObj* column)
{
    QStringList parts;
    if (TDRProject* project = GetTDRProjectExtra(service); project && column) {
        if (project->getTDRSetLocationHoopBarCountContainer()->getLocationHoopBarListSize(column->id()) > 0)
            parts << "Foundation";
        if (project->getTDRSetNodeHoopBarCountContainer()->getNodeHoopBarListSize(column->id()) > 0)
            parts << "CoreArea";
    }

    const bool locked = column && column->isLocked();
    if (parts.isEmpty()) {
        return locked ? QStringLiteral(":/PluginRes/images/ColumnLock.png")
                      : QStringLiteral(":/PluginRes/images/Column.png");
    }
    if (locked)
        parts << "Lock";
    return QStringLiteral(":/PluginRes/images/%1.png").arg(parts.join('_'));
}

std::unique_ptr<TDRCalcClassification>
TDRColumnHoopHelper::createHoopClassification(IHXVService* service, TDRClassifyGroupData* group)
{
    auto classification = std::make_unique<TDRCalcClassification>(service);
    for (IHXVElementDrawObj* column : liveEdosOf(service, group)) {
        const QString name = column->properties()->stringValue(u"ColumnHoopClassification");
        classification->calcCalssificationByName(name, true)
            ->items()
            .push_back(innerCreateClassifyItemData(column, columnIconPath(service, column)));
    }
    return classification;
}
