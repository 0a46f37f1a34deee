#include "host/CVKStairModel.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace cvkStair {

void CVKParamStairModel::fromJson(const QString& json)
{
    m_json = QJsonDocument::fromJson(json.toUtf8()).object();
}

QString CVKParamStairModel::toJson() const
{
    return QString::fromUtf8(QJsonDocument(m_json).toJson(QJsonDocument::Compact));
}

void CVKParamStairModel::set(const QString& kind, int number, const QString& key, double value)
{
    QJsonArray members = m_json.value(kind).toArray();
    for (int i = 0; i < members.size(); ++i) {
        QJsonObject member = members[i].toObject();
        if (member.value("Name") == kind + QString::number(number)) {
            member[key] = QString::number(value, 'g', 15);
            members[i] = member;
            m_json[kind] = members;
        }
    }
}

} // namespace cvkStair

CVKUpgradeParamStairElementBuild* CVKUpgradeParamStairElementBuild::getInstance()
{
    static CVKUpgradeParamStairElementBuild build;
    return &build;
}
