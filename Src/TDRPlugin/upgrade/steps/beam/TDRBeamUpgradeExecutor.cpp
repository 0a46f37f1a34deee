/*
 * Replaces the property ids in each element's "AddinInfo" with codes, looked up first in "MPU.ini"
 * and then in a dictionary table of the rules database. The field is a list of items parted by
 * semicolons, and rekey changes only the part of an item before its first colon. Missing tables or
 * an empty code list end the step before any element is changed.
 */
#include "TDRBeamUpgradeExecutor.h"

#include "upgrade/Tables.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

using namespace Tables;

namespace {

using Codes = QHash<qint64, QString>;

/// "MPU.ini" has one "id=code" to a line.
Codes readCodes()
{
    QFile file(QCoreApplication::applicationDirPath() + "/MPU.ini");
    Codes codes;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return codes;
    while (!file.atEnd()) {
        // "12=AB" gives the id 12 the code "AB", and "12=" gives it an empty one. For a repeated
        // id the last line counts.
        const QStringList parts = QString::fromUtf8(file.readLine()).trimmed().split("=", Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            codes.insert(parts[0].toLongLong(), parts.value(1));
    }
    return codes;
}

/// False when the item's key is no number.
bool rekey(QString& item, const Codes& codes, const vtx::CDBTable& dictionary)
{
    // With the code "AB" for 12, "12:5" becomes "AB:5". An item without a colon is all key.
    const QString key = item.section(':', 0, 0);
    bool isNumber = false;
    const qint64 id = key.toLongLong(&isNumber);
    if (!isNumber)
        return false;

    if (codes.contains(id)) {
        // An empty code keeps the id as it is and also keeps the dictionary from being asked.
        if (!codes[id].isEmpty())
            item.replace(0, key.size(), codes[id]);
    } else if (const HXVDBRecord property = dictionary.FindByID(id)) {
        item.replace(0, key.size(), property.getString(u"Code"));
    }
    return true;
}

} // namespace

bool TDRBeamUpgradeExecutor::execUpgrade()
{
    const vtx::CDatabase* rules = HXVKSTWManager::getKSTW("RegionRule_Model.ZVS");
    if (!hasDatabases() || !hasTables(rules, {u"EntPropSettingDict"})
        || !hasTables(m_pTargetDB, {u"Element"}))
        return false;
    const Codes codes = readCodes();
    if (codes.isEmpty())
        return false;

    for (const HXVDBRecord element : recordsOf(m_pTargetDB, u"Element")) {
        QStringList items = element.getString(u"AddinInfo").split(";", Qt::SkipEmptyParts);
        for (QString& item : items) {
            // A code in the place of an id shows that the project has been through this already.
            if (!rekey(item, codes, *rules->GetTable(u"EntPropSettingDict")))
                return true;
        }
        // Written only once all items are converted, so a stop partway through leaves this
        // element's text unchanged.
        if (!items.isEmpty())
            element.setString(u"AddinInfo", items.join(";"));
    }
    return true;
}
