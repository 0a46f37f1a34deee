#pragma once

// The acceptors of the messages that the BIM host sends in service mode, and the responders that answer
// them. Each message gets a fresh acceptor.

#include "host/TDR4Socket.h"

#include "host/CVKModelDAO.h"

#include <QList>

class IHXVService;

/// Makes an acceptor of one class for each message.
template <class Acceptor>
class TDRMessageAcceptorFactory final : public TDRMessageAcceptorFactoryBase
{
public:
    std::unique_ptr<INVAMessageAcceptor> create() override { return std::make_unique<Acceptor>(); }
};

/// The project that the BIM host's messages are about; null while none is open.
IHXVService* currentNVAService();
/// Sends the answer to the message with the id.
void answerNVAMessage(quint64 messageId, const std::shared_ptr<TDRToNVAMessage>& answer);

/// Opens the project of the path, without asking anything. A refusal is logged with its reason, since no box
/// tells anyone.
bool openNVAProject(const QString& path, bool showProgress);

/// In service mode, registers an acceptor factory for each message id; in any other mode, none.
void registerNVAMessageAcceptors();
void unregisterNVAMessageAcceptors();

// ---- Files (TDRFileAcceptors.cpp)

/// Opens the project of the path, or makes it there.
class TDROpenFileAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& path, quint64 messageId) override;

    /// The folder of the project: the path up to "TDR4Service.TDR4", or else the path's folder.
    static QString projectFolder(const QString& path);
};

class TDRSaveFileAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& path, quint64 messageId) override;
};

/// Saves to the path and closes, unless the file could not be written.
class TDRCloseFileAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& path, quint64 messageId) override;
};

class TDR4ImportNRQAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& path, quint64 messageId) override;
};

class TDR4ExitTDRAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& parameter, quint64 messageId) override;
};

/// Runs a ribbon action for a message, with the system option "NVAMsgId" telling the action which.
class TDR4ExecuteACAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& actionName, quint64 messageId) override;
};

/// The BIM host's answer to a message of ours, "code;text". It changes nothing.
class TDRSyncResultAcceptor : public INVAMessageAcceptor
{
public:
    void accept(const QString& parameter, quint64 messageId) override;
};

class TDRSyncFloorInfoResultAcceptor final : public TDRSyncResultAcceptor
{};

class TDRSyncFloorSettingsResultAcceptor final : public TDRSyncResultAcceptor
{};

// ---- Synchronisation (TDRSyncAcceptors.cpp)

/// Answers with an error code and the code's standard text.
template <class Message>
class TDRErrorCodeResponser final : public INVAMessageResponser
{
public:
    explicit TDRErrorCodeResponser(quint64 messageId)
        : m_messageId(messageId)
    {
    }
    void respond(EnNVAMsgErrorCode code, const QString& text) override;

private:
    quint64 m_messageId;
};

using TDRSyncProjectInfoResponser = TDRErrorCodeResponser<TDRToNVASyncProjectInfoMessage>;
using TDRRestoreTDRProjectResponser = TDRErrorCodeResponser<TDRToNVARestoreTDRProjectMessage>;
using TDRShowFloorSettingsResponser = TDRErrorCodeResponser<TDRToNVAShowFloorSettingResultMessage>;
using TDRSyncFloorInfoResponser = TDRErrorCodeResponser<TDRToNVASyncFloorInfoResultMessage>;

/// Answers with the text alone.
class TDRSyncFloorSettingsResponser final : public INVAMessageResponser
{
public:
    explicit TDRSyncFloorSettingsResponser(quint64 messageId)
        : m_messageId(messageId)
    {
    }
    void respond(EnNVAMsgErrorCode code, const QString& text) override;

private:
    quint64 m_messageId;
};

/// Relates the BIM host's ids to the project's, and writes what the BIM host takes back.
class TDRUpdateTDRIDMapAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& mapPath, quint64 messageId) override;
};

/// Brings the BIM host's model, exchange files and information into the project.
class TDR4IntoCADIdentifyEvnAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& json, quint64 messageId) override;

    /// Drawn objects of these types stay, whatever the BIM host has.
    static constexpr int kKeptElementTypes[] = {1020, 1021, 1022, 1023, 1024, 1025};

private:
    static bool reimportWithCleanup(IHXVService* service, const QString& path);
};

class TDRRestoreTDRProjectAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& path, quint64 messageId) override;
};

/// "floor;path": imports the model-exchange file of the path.
class TDRSyncFloorInfoAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& parameter, quint64 messageId) override;
};

/// Shows the floor settings; the host answers when they are closed.
class TDRShowFloorSettingsAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& parameter, quint64 messageId) override;
};

/// Answers with the concrete, grade and cover of each floor that the BIM host knows, by floor-setting type.
class TDRSyncFloorSettingsAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& parameter, quint64 messageId) override;

private:
    struct Values
    {
        int kzGrade;
        qint64 concreteId;
        int protectiveCoat;
    };

    void collect(IHXVService* service);
    void buildJson();

    QList<int> m_typeIds;
    QList<NVATDRIDReleation> m_floorRelations;
    QMap<qint64, QMap<int, Values>> m_values;
    QString m_json;
};

class TDRSyncProjectInfoAcceptor final : public INVAMessageAcceptor
{
public:
    void accept(const QString& json, quint64 messageId) override;
};
