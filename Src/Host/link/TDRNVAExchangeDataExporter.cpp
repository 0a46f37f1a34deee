#include "ExchangeFiles.h"
#include "Host/rebar/BarStore.h"
#include "host/CVKDomainModel.h"
#include "host/CVKModelDAO.h"
#include "host/HXVService.h"

bool TDRNVAExchangeDataExporter::exportExchangeDataToJsonFile(const QString& path, QString& error) const
{
    TDRProject* project = GetTDRProjectExtra(m_service);
    if (!project) {
        error = "no project is open";
        return false;
    }
    QJsonArray objects;
    for (const NVATDRIDReleation& relation :
         TDRNVAEdoIDReleationManager(m_service->model()).getAllUndeletedMapData()) {
        IHXVElementDrawObj* object = m_service->model()->drawObjManager()->findById(relation.tdrId);
        if (!object)
            continue;
        qint64 count = 0;
        double length = 0;
        double weight = 0;
        for (const ITDRMainBar& bar : project->barCommandModel()->bars(object->id())) {
            count += bar.count;
            length += bar.count * bar.length;
            weight += host::steelWeight(bar.diameter, bar.count * bar.length);
        }
        objects.append(QJsonObject{{"id", relation.nvaId},
                                   {"tdrId", object->id()},
                                   {"elementType", object->elementType()},
                                   {"number", object->properties()->stringValue(u"CodeNumber")},
                                   {"name", object->element()->name()},
                                   {"barCount", count},
                                   {"barLength", length},
                                   {"barWeight", weight}});
    }
    const HXVResult written = host::writeJsonObject(path, {{"objects", objects}});
    error = written.reason();
    return bool(written);
}
