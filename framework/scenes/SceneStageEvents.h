#pragma once

// The seven stage events of a scene manager (request, load start and end, and the four transition
// boundaries, each with a scene name), kept for both managers.

#include "framework/kernel/KernelServices.h"

#include <string>

namespace Vostrel {

class SceneStageEvents : public ISceneManager {
public:
    Event<const std::string&>& SceneRequested() override { return m_requested; }
    Event<const std::string&>& SceneLoadStarted() override { return m_loadStarted; }
    Event<const std::string&>& SceneLoaded() override { return m_loaded; }
    Event<const std::string&>& TransitionOutStarted() override { return m_outStarted; }
    Event<const std::string&>& TransitionOutEnded() override { return m_outEnded; }
    Event<const std::string&>& TransitionInStarted() override { return m_inStarted; }
    Event<const std::string&>& TransitionInEnded() override { return m_inEnded; }

protected:
    Event<const std::string&> m_requested;
    Event<const std::string&> m_loadStarted;
    Event<const std::string&> m_loaded;
    Event<const std::string&> m_outStarted;
    Event<const std::string&> m_outEnded;
    Event<const std::string&> m_inStarted;
    Event<const std::string&> m_inEnded;
};

} // namespace Vostrel
