/*
 * Recognises cloud addresses, turns them into local file names, and writes usage events to a log
 * category.
 */
#include "host/HXVCloud.h"

#include <QLoggingCategory>
#include <QUrl>

namespace {

// The threshold is warning, so the info messages below stay silent unless logging rules enable
// them.
Q_LOGGING_CATEGORY(lcUsage, "tdr.usage", QtWarningMsg)

constexpr QStringView kCloudScheme = u"cloud://";

void log(const char* event, const SOperation& operation)
{
    qCInfo(lcUsage) << event << operation.name << operation.path << operation.version
                    << operation.drawObjCount << operation.elementCount << operation.fileSize;
}

} // namespace

bool isVirtualPath(const QString& path)
{
    return path.startsWith(kCloudScheme);
}

HXVCloudProjBaseInfo url2CloudProjBaseInfo(const QString& url)
{
    // The whole url is kept, with its "?offline" ending, which sets the last field.
    return {{}, url, url.endsWith("?offline")};
}

QString cloudProjBaseInfo2LocalStorageName(const HXVCloudProjBaseInfo& info)
{
    return QUrl::toPercentEncoding(info.url.mid(int(kCloudScheme.size())).section('?', 0, 0)) + ".TDR4";
}

void HXVUbc::setProjectID(const QString& identifier)
{
    qCInfo(lcUsage) << "project" << identifier;
}

void HXVUbc::newProject(const SOperation& operation)
{
    log("new", operation);
}

void HXVUbc::openProject(const SOperation& operation)
{
    log("open", operation);
}

void HXVUbc::saveProject(const SOperation& operation)
{
    log("save", operation);
}

void HXVUbc::closeProject(const SOperation& operation)
{
    log("close", operation);
}

void HXVUbc::SendUbcData(const QString& key, const QString& detail, int kind,
                         const QMap<QString, QString>& values)
{
    qCInfo(lcUsage) << key << detail << kind << values;
}
