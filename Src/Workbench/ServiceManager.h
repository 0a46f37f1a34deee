#pragma once

#include "host/HXVWidgets.h"

/// Hands new, open, save and close to the plug-in's flows, so that they exist once.
class ServiceManager final : public HXVServiceMgr
{
public:
    using HXVServiceMgr::HXVServiceMgr;

    bool newProject() override;
    bool openProject(const QString& path) override;
    bool saveProject(IHXVService* service, const QString& path) override;
    bool closeOne() override;
    void leaveAll() override;

private:
    bool explainingFailure(const QString& text, const std::function<bool()>& open);
};
