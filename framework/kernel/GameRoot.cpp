/*
 * Creates the game-level context for this component and takes it down again. Init builds it before
 * reparenting; OnDestroy signals, detaches and then releases it.
 */
#include "framework/kernel/GameRoot.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Vostrel {
namespace {
const Engine::TypeRegistrar<GameRoot, Engine::Component, Platform::Ioc::IContextView> s_type("GameRoot");
} // namespace

void GameRoot::Init(Engine::SceneObject* parent)
{
    m_context = BaseContext::Create("GameContext", *this);
    Engine::Runtime::Current().DontDestroyOnLoad(GetSceneObject());
    if (parent)
        GetTransform().SetParent(&parent->GetTransform());
}

void GameRoot::OnDestroy()
{
    if (!m_context)
        return;
    m_context->SendOnDestroySignal();
    // When the first context is this one, or none exists, there is nothing to detach from.
    if (Platform::Ioc::Context* root = Platform::Ioc::Context::FirstContext(); root && root != m_context.get())
        root->RemoveContext(*m_context);
    m_context.reset();
}

} // namespace Vostrel
