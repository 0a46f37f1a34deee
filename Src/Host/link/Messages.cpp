#include "host/TDR4Socket.h"

QJsonObject TDRToNVAMessage::toJson() const
{
    QJsonObject json{{"type", m_type}, {"id", qint64(m_messageId)}};
    writeMembers(json);
    return json;
}

QString TDRToNVAMessage::GetErrorCodeString(EnNVAMsgErrorCode code)
{
    switch (code) {
    case EnNVAMsgErrorCode::Success:
        return "成功";
    case EnNVAMsgErrorCode::Declined:
        return "操作被取消";
    case EnNVAMsgErrorCode::Failed:
        return "操作失败";
    case EnNVAMsgErrorCode::InvalidFile:
        return "参数或文件无效";
    case EnNVAMsgErrorCode::ImportFailed:
        return "导入失败";
    case EnNVAMsgErrorCode::FileNotFound:
        return "文件不存在";
    case EnNVAMsgErrorCode::FileInUse:
        return "文件正在使用";
    case EnNVAMsgErrorCode::UnsupportedVersion:
        return "不支持的版本";
    }
    return "未知错误";
}

void TDRToNVAFileMessage::writeMembers(QJsonObject& json) const
{
    json.insert("code", int(m_code));
    json.insert("reply", m_reply);
}

void TDRToNVAErrorCodeMessage::writeMembers(QJsonObject& json) const
{
    json.insert("code", int(m_code));
    json.insert("text", m_text);
}

void TDRToNVATextMessage::writeMembers(QJsonObject& json) const
{
    json.insert("text", m_text);
}

void TDRToNVAGatherCalcProgressMessage::writeMembers(QJsonObject& json) const
{
    for (auto member = m_members.begin(); member != m_members.end(); ++member)
        json.insert(member.key(), member.value());
}

void TDRToNVATDRDesignResultMessage::writeMembers(QJsonObject& json) const
{
    json.insert("description", m_description);
    json.insert("aseismicLevel", m_aseismicLevel);
    json.insert("packetPath", m_packetPath);
    json.insert("supportPath", m_supportPath);
}

void TDRToNVADialogShowedMessage::writeMembers(QJsonObject& json) const
{
    json.insert("dialog", m_dialog);
    json.insert("title", m_title);
    json.insert("editsProject", m_editsProject);
}
