/*
 * Gives commands a log tag and a logger, each with a fallback.
 */
#include "framework/kernel/GameCommand.h"

#include "platform/ioc/TypeName.h"

namespace Vostrel {

const std::string& GameCommand::Tag() const
{
    // Computed on first use; SetTag("") brings the class name back.
    if (m_tag.empty())
        m_tag = Platform::Ioc::SimpleTypeName(typeid(*this));
    return m_tag;
}

ILogger& GameCommand::Logger() const
{
    if (logger)
        return *logger;
    return *EngineLogger::Default();
}

} // namespace Vostrel
