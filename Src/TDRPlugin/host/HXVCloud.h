#pragma once

// The host's online services. No account is ever logged in here, and nothing leaves the machine: usage events
// go to the logging category "tdr.usage".

#include "host/HXVProject.h"

#include <QMap>

struct HXVLoginOptions
{
    QString accountId;
};

struct HXVAccountMgr
{
    /// Null while no account is logged in.
    static const HXVLoginOptions* getLoginIntf() { return nullptr; }
};

/// Whether the path is the address of a cloud project, "cloud://NAME".
bool isVirtualPath(const QString& path);
/// "?offline" after the address allows saving without a login.
HXVCloudProjBaseInfo url2CloudProjBaseInfo(const QString& url);
inline HXVCloudProjBaseInfo string2CloudProjBaseInfo(const QString& text)
{
    return url2CloudProjBaseInfo(text);
}
/// A plain file name, whatever the address holds.
QString cloudProjBaseInfo2LocalStorageName(const HXVCloudProjBaseInfo& info);

struct SOperation
{
    QString name;
    QString path;
    QString version;
    int drawObjCount = 0;
    int elementCount = 0;
    qint64 fileSize = 0;
};

struct HXVUbc
{
    static void setProjectID(const QString& identifier);
    static void newProject(const SOperation& operation);
    static void openProject(const SOperation& operation);
    static void saveProject(const SOperation& operation);
    static void closeProject(const SOperation& operation);
    static void SendUbcData(const QString& key, const QString& detail, int kind,
                            const QMap<QString, QString>& values);
};
