#include "host/TDR4Socket.h"

TDRCommandMgr* TDRCommandMgr::instance()
{
    static TDRCommandMgr registry;
    return &registry;
}

QString TDRCommandMgr::registerCommand(std::unique_ptr<ITDRCommand> command)
{
    const QString name = command->name();
    m_commands[name] = std::move(command);
    return name;
}

void TDRCommandMgr::unRegisterCommand(const QString& name)
{
    m_commands.erase(name);
}

bool TDRCommandMgr::executeCommand(const QString& name, const TDRCommandParams& parameters) const
{
    const auto command = m_commands.find(name);
    if (command == m_commands.end())
        return false;
    command->second->execute(parameters);
    return true;
}
