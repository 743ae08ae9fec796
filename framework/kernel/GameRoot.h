#pragma once

// The component of the persistent "GameRoot" object under the application object: it owns the
// game-level context, a child of the root context. Views of the game register with it.

#include "framework/kernel/BaseContext.h"
#include "platform/ioc/View.h"

#include <memory>

namespace Vostrel {

class GameRoot : public Engine::Component, public Platform::Ioc::IContextView {
public:
    static constexpr const char* ObjectName = "GameRoot";

    // Makes the game-level context ("GameContext") anchored here, keeps this object across scene
    // loads and puts it under `parent`.
    void Init(Engine::SceneObject* parent);

    Platform::Ioc::Context* context() const override { return m_context.get(); }
    void SetContext(Platform::Ioc::Context*) override {}
    BaseContext* Context() const { return m_context.get(); }

    bool requiresContext() const override { return m_requiresContext; }
    void SetRequiresContext(bool value) override { m_requiresContext = value; }
    bool registeredWithContext() const override { return m_registeredWithContext; }
    void SetRegisteredWithContext(bool value) override { m_registeredWithContext = value; }
    bool autoRegisterWithContext() const override { return m_autoRegisterWithContext; }
    bool enabled() const override { return Enabled(); }

    // Sends the context's OnDestroySignal and takes the context out of the root context.
    void OnDestroy() override;

private:
    bool m_requiresContext = false;
    bool m_registeredWithContext = false;
    bool m_autoRegisterWithContext = false;
    std::unique_ptr<BaseContext> m_context;
};

} // namespace Vostrel
