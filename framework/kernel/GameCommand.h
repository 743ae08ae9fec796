#pragma once

// Base of the framework's own commands: the injected engine logger, and a tag that is the
// command's class name ("InitCommand"), for its log lines. Derived commands that declare
// injections call GameCommand::DeclareInjections first.

#include "framework/kernel/Logger.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/InjectionBinder.h"

#include <memory>
#include <string>

namespace Vostrel {

class GameCommand : public Platform::Ioc::Command {
public:
    virtual void DeclareInjections(Platform::Ioc::Injections& in) { in(logger); }

    const std::string& Tag() const;
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    std::shared_ptr<ILogger> logger;

protected:
    // Writes through the injected logger, or the default one when nothing was injected.
    ILogger& Logger() const;

private:
    mutable std::string m_tag;
};

} // namespace Vostrel
