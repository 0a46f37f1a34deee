/*
 * Turns the parameters of a command into progress messages for the BIM host, or saves the current
 * project. A static object registers the command while the library's statics are initialised and
 * removes it when they are destroyed. On each run one parameter is chosen, and for progress a
 * fresh message is filled by a small callback and sent without waiting for a reply.
 */
#include "TDRGatherCalcCommand.h"

#include "host/HXVWidgets.h"
#include "project/files/TDRServiceMgr.h"

namespace {

void sendProgress(const std::function<void(TDRToNVAGatherCalcProgressMessage&)>& set)
{
    auto message = std::make_shared<TDRToNVAGatherCalcProgressMessage>();
    set(*message);
    TDRNVAChatClient::GetInstance().sendMessageToNVA(message, nullptr);
}

/// Keeps the command registered for as long as the library is loaded.
class Registration
{
public:
    Registration()
        : m_name(TDRCommandMgr::instance()->registerCommand(std::make_unique<TDRGatherCalcCommand>()))
    {
    }
    ~Registration() { TDRCommandMgr::instance()->unRegisterCommand(m_name); }

private:
    // The name that registration returned, kept because removal asks for it.
    QString m_name;
};

const Registration s_registration;

} // namespace

void TDRGatherCalcCommand::execute(const TDRCommandParams& parameters)
{
    // The presence of a key decides, so "SaveProject" saves whatever its value is, provided that
    // the main form exists.
    if (parameters.contains("ProgressState"))
        sendProgress([&](auto& message) { message.initProgressState(parameters["ProgressState"].toInt()); });
    else if (parameters.contains("ProgressInfo"))
        sendProgress([&](auto& message) { message.initProgressInfo(parameters["ProgressInfo"].toString()); });
    else if (parameters.contains("ProgressRange"))
        sendProgress([&](auto& message) { message.initProgressRange(parameters["ProgressRange"].toInt()); });
    else if (parameters.contains("ProgressPos"))
        sendProgress([&](auto& message) { message.initProgressPos(parameters["ProgressPos"].toInt()); });
    else if (parameters.contains("SaveProject") && g_pHXVMainForm)
        TDRServiceMgr::saveCurrentService(g_pHXVMainForm->serviceManager());
}
