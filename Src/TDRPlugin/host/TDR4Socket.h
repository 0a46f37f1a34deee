#pragma once

// The link to the BIM host: the messages that it sends and the replies to them, and the commands through
// which the product's libraries report to it.

#include "host/NVAErrorCode.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>

class QWidget;

/// The messages that the BIM host sends, by id.
enum EnMessageFromNVACategory : int {
    NVAOpenFile = 0,
    NVASaveFile = 1,
    NVACloseFile = 2,
    NVAImportNRQ = 6,
    NVASyncProjectInfo = 19,
    NVARestoreTDRProject = 20,
    NVAUpdateTDRIDMap = 21,
    NVAShowFloorSettings = 22,
    NVAIntoCADIdentifyEvn = 23,
    NVAExitTDR = 24,
    NVASyncFloorInfo = 26,
    NVASyncFloorInfoResult = 27,
    NVASyncFloorSettings = 28,
    NVASyncFloorSettingsResult = 29,
};

/// The codes of file messages. Each only says that a request was handled, or that something happened.
enum EnMessageFromTDR4Category : int {
    TDR4OpenFileHandled = 10000,
    TDR4SaveFileHandled = 10001, ///< also the notice that the project was saved
    TDR4CloseFileHandled = 10002,
    TDR4SplashShown = 10025,
    TDR4WelcomeShown = 10026,
    TDR4ImportNRQHandled = 10027,
    TDR4IDMapUpdated = 10030,
};

/// A message to the BIM host. On the wire it is one JSON object with its type, its id and its members.
class TDRToNVAMessage
{
public:
    virtual ~TDRToNVAMessage() = default;

    /// The id of the request that this answers; 0 on a notice.
    void SetMessageId(quint64 id) { m_messageId = id; }
    quint64 messageId() const { return m_messageId; }

    /// The class's name without "TDRToNVA" and "Message".
    QString type() const { return m_type; }
    QJsonObject toJson() const;

    /// The standard text of an error code.
    static QString GetErrorCodeString(EnNVAMsgErrorCode code);

protected:
    explicit TDRToNVAMessage(const QString& type)
        : m_type(type)
    {
    }
    virtual void writeMembers(QJsonObject& json) const = 0;

private:
    QString m_type;
    quint64 m_messageId = 0;
};

class TDRToNVAFileMessage final : public TDRToNVAMessage
{
public:
    /// `reply` is true on the answer to a request, false on a notice.
    TDRToNVAFileMessage(EnMessageFromTDR4Category code, bool reply)
        : TDRToNVAMessage("File")
        , m_code(code)
        , m_reply(reply)
    {
    }

private:
    void writeMembers(QJsonObject& json) const override;

    EnMessageFromTDR4Category m_code;
    bool m_reply;
};

/// An answer that carries an error code and its text.
class TDRToNVAErrorCodeMessage : public TDRToNVAMessage
{
protected:
    TDRToNVAErrorCodeMessage(const QString& type, EnNVAMsgErrorCode code, const QString& text)
        : TDRToNVAMessage(type)
        , m_code(code)
        , m_text(text)
    {
    }

private:
    void writeMembers(QJsonObject& json) const override;

    EnNVAMsgErrorCode m_code;
    QString m_text;
};

/// The names of the answers on the wire.
namespace TDRToNVAType {
inline constexpr char RestoreTDRProject[] = "RestoreTDRProject";
inline constexpr char SyncFloorInfoResult[] = "SyncFloorInfoResult";
inline constexpr char ShowFloorSettingResult[] = "ShowFloorSettingResult";
inline constexpr char SyncProjectInfo[] = "SyncProjectInfo";
inline constexpr char SyncFloorSettingResult[] = "SyncFloorSettingResult";
inline constexpr char InitCADIdentifyResult[] = "InitCADIdentifyResult";
} // namespace TDRToNVAType

/// An answer of the type with the name, with an error code and its text.
template <const char* Type>
class TDRToNVACodeMessage final : public TDRToNVAErrorCodeMessage
{
public:
    TDRToNVACodeMessage(EnNVAMsgErrorCode code, const QString& text)
        : TDRToNVAErrorCodeMessage(Type, code, text)
    {
    }
};

using TDRToNVARestoreTDRProjectMessage = TDRToNVACodeMessage<TDRToNVAType::RestoreTDRProject>;
using TDRToNVASyncFloorInfoResultMessage = TDRToNVACodeMessage<TDRToNVAType::SyncFloorInfoResult>;
using TDRToNVAShowFloorSettingResultMessage = TDRToNVACodeMessage<TDRToNVAType::ShowFloorSettingResult>;
using TDRToNVASyncProjectInfoMessage = TDRToNVACodeMessage<TDRToNVAType::SyncProjectInfo>;

/// An answer that is a text alone.
class TDRToNVATextMessage : public TDRToNVAMessage
{
protected:
    TDRToNVATextMessage(const QString& type, const QString& text)
        : TDRToNVAMessage(type)
        , m_text(text)
    {
    }

private:
    void writeMembers(QJsonObject& json) const override;

    QString m_text;
};

/// An answer of the type with the name, with a text alone.
template <const char* Type>
class TDRToNVATextOnlyMessage final : public TDRToNVATextMessage
{
public:
    explicit TDRToNVATextOnlyMessage(const QString& text)
        : TDRToNVATextMessage(Type, text)
    {
    }
};

using TDRToNVASyncFloorSettingResultMessage = TDRToNVATextOnlyMessage<TDRToNVAType::SyncFloorSettingResult>;
using TDRToNVAInitCADIdentifyResultMessage = TDRToNVATextOnlyMessage<TDRToNVAType::InitCADIdentifyResult>;

/// How far a calculation has got. Only the members that were set go on the wire.
class TDRToNVAGatherCalcProgressMessage final : public TDRToNVAMessage
{
public:
    TDRToNVAGatherCalcProgressMessage()
        : TDRToNVAMessage("GatherCalcProgress")
    {
    }
    void initProgressState(int state) { m_members.insert("state", state); }
    void initProgressInfo(const QString& info) { m_members.insert("info", info); }
    void initProgressRange(int range) { m_members.insert("range", range); }
    void initProgressPos(int position) { m_members.insert("position", position); }

private:
    void writeMembers(QJsonObject& json) const override;

    QJsonObject m_members;
};

/// Tells the BIM host that the design is done, and where its exchange files are.
class TDRToNVATDRDesignResultMessage final : public TDRToNVAMessage
{
public:
    TDRToNVATDRDesignResultMessage(const QString& description, int aseismicLevel, const QString& packetPath,
                                   const QString& supportPath)
        : TDRToNVAMessage("TDRDesignResult")
        , m_description(description)
        , m_aseismicLevel(aseismicLevel)
        , m_packetPath(packetPath)
        , m_supportPath(supportPath)
    {
    }

private:
    void writeMembers(QJsonObject& json) const override;

    QString m_description;
    int m_aseismicLevel;
    QString m_packetPath;
    QString m_supportPath;
};

/// Tells the BIM host that a window of the product is shown, by its class and title.
class TDRToNVADialogShowedMessage final : public TDRToNVAMessage
{
public:
    TDRToNVADialogShowedMessage(const QString& dialog, const QString& title, bool editsProject)
        : TDRToNVAMessage("DialogShowed")
        , m_dialog(dialog)
        , m_title(title)
        , m_editsProject(editsProject)
    {
    }

private:
    void writeMembers(QJsonObject& json) const override;

    QString m_dialog;
    QString m_title;
    bool m_editsProject;
};

struct TDRNVAMessageUtil
{
    /// `editsProject` says whether the window changes the project, as the settings windows do, or only shows
    /// it.
    static void sendDialogShowed(const QWidget* window, bool editsProject);
};

/// Takes one message of the BIM host. A fresh acceptor serves each message.
class INVAMessageAcceptor
{
public:
    virtual ~INVAMessageAcceptor() = default;
    virtual void accept(const QString& parameter, quint64 messageId) = 0;
};

/// Answers a message; it knows the id of the message that it answers.
class INVAMessageResponser
{
public:
    virtual ~INVAMessageResponser() = default;
    virtual void respond(EnNVAMsgErrorCode code, const QString& text) = 0;
};

/// What an acceptor is made for: a message's parameter and id.
struct INVAMessageParam
{
    QString parameter;
    quint64 messageId = 0;
};

template <class Product, class Param>
class TDRAbstractorFactory
{
public:
    virtual ~TDRAbstractorFactory() = default;
    virtual std::unique_ptr<Product> create() = 0;
    std::shared_ptr<Product> createShared() { return create(); }
};

using TDRMessageAcceptorFactoryBase = TDRAbstractorFactory<INVAMessageAcceptor, INVAMessageParam>;

/// The acceptor factories by message id.
class TDRFactoryCenter
{
public:
    /// An id that has a factory keeps it: the first registration wins.
    void insert(int id, std::shared_ptr<TDRMessageAcceptorFactoryBase> factory)
    {
        m_factories.emplace(id, factory);
    }
    /// Null when the id has none.
    std::shared_ptr<TDRMessageAcceptorFactoryBase> find(int id) const;
    void clear() { m_factories.clear(); }
    bool isEmpty() const { return m_factories.empty(); }

private:
    std::map<int, std::shared_ptr<TDRMessageAcceptorFactoryBase>> m_factories;
};

/// The client's end of the link. Messages are handled on the user-interface thread, one at a time, in order,
/// and wait while a command or a modal box is running.
class TDRNVAChatClient
{
public:
    static TDRNVAChatClient& GetInstance();

    TDRFactoryCenter& factoryCenter() { return m_factories; }
    /// Without a link the message goes nowhere. `acceptor` would take an answer; none of the product's
    /// messages expects one.
    void sendMessageToNVA(const std::shared_ptr<TDRToNVAMessage>& message,
                          const std::shared_ptr<INVAMessageAcceptor>& acceptor);

private:
    TDRFactoryCenter m_factories;
};

/// A named parameter of a command.
class TDRCommandParamValue
{
public:
    TDRCommandParamValue() = default;
    TDRCommandParamValue(const QVariant& value)
        : m_value(value)
    {
    }
    int toInt() const { return m_value.toInt(); }
    QString toString() const { return m_value.toString(); }

private:
    QVariant m_value;
};

using TDRCommandParams = QMap<QString, TDRCommandParamValue>;

/// A command that libraries of the product run by name, without knowing who answers it.
class ITDRCommand
{
public:
    explicit ITDRCommand(const QString& name)
        : m_name(name)
    {
    }
    virtual ~ITDRCommand() = default;
    virtual void execute(const TDRCommandParams& parameters) = 0;
    QString name() const { return m_name; }

private:
    QString m_name;
};

class TDRCommandMgr
{
public:
    static TDRCommandMgr* instance();

    /// Gives the name under which the command is registered; a later command of the same name replaces it.
    QString registerCommand(std::unique_ptr<ITDRCommand> command);
    void unRegisterCommand(const QString& name);
    /// False when no command has that name.
    bool executeCommand(const QString& name, const TDRCommandParams& parameters) const;

private:
    std::map<QString, std::unique_ptr<ITDRCommand>> m_commands;
};
