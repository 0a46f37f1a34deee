/*
 * Rewrites column hoop texts that the current parser rejects: they are read in the 2009 format and
 * written again with a spacing of 200. "PlaceAsSection" is not a bar text and stays. The changes
 * are collected and shown in one message at the end.
 */
#include "TDRProjFileVersionUpdateColumHoopBarExecutor.h"

#include "host/CVKBarInfoModel.h"
#include "host/HXVControls.h"

namespace {

/// Empty when the older format cannot read the text either.
QString withSpacing(const QString& text)
{
    TColumnHoopBarInfos2009 hoops;
    hoops.setAsString(text);
    const TColumnHoopBarInfo2009* first = hoops.getBarInfo(0);
    if (!first)
        return {};
    // Letter "A", diameter 8 and a text ending in "(4)" give "A8@200(4)", and without a bracket
    // "A8@200". Only the first hoop is used.
    const int bracket = first->text.indexOf('(');
    return QStringLiteral("%1@200%2")
        .arg(barLevelToLetter(first->level) + QString::number(first->diameter),
             bracket > 0 ? first->text.mid(bracket) : QString());
}

} // namespace

bool TDRProjFileVersionUpdateColumHoopBarExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    const vtx::CDBTable* floors = m_pSourceDB->GetTable(u"Floor");
    const vtx::CDBTable* columns = m_pTargetDB->GetTable(u"ColumnElement");
    if (!floors || !columns)
        return false;

    QStringList report;
    for (const HXVDBRecord column : columns->GetAllRecords()) {
        const QString oldText = column.getString(u"HoopBar");
        if (oldText == "PlaceAsSection" || TTDRSBEColumnHoopBarInfos().setAsString(oldText))
            continue;
        const HXVDBRecord floor = floors->FindByID(column.getInt64(u"FloorID", -1));
        const QString newText = withSpacing(oldText);
        // The report names the floor, so a column whose floor is not found in the source keeps its
        // old text.
        if (!floor || newText.isEmpty())
            continue;
        column.setString(u"HoopBar", newText);
        report << QStringLiteral("%1-%2,箍筋信息由'%3'自动升级成了'%4'")
                      .arg(floor.getString(u"Description"), column.getString(u"Description"), oldText,
                           newText);
    }
    if (!report.isEmpty())
        HXVMessageBox::information(nullptr, "升级提示", report.join('\n'));
    return true;
}
