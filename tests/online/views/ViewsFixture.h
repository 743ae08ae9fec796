#pragma once

// The views in a test scene of their own: a scene object anchoring a context that binds the
// services and models the views inject, over a fresh game database with the root context's model
// bindings, and a scene file built under it, so each view registers when it wakes. The server
// clock stands where the test sets it.

#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"
#include "tests/online/liveops/LiveOpsFixture.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Testing {

class ViewsTest : public LiveOpsTest {
protected:
    void SetUp() override
    {
        LiveOpsTest::SetUp();
        m_root = Engine::SceneObject::Create("ViewsTestScene");
        m_context = &m_root->AddComponent<Platform::Ioc::ContextView>()->CreateContext<Platform::Ioc::Context>();
        m_context->Start();
        Binder().Bind<Vostrel::StartSignal>().ToSingleton();
        Binder().Bind<Vostrel::StartSceneSignal>().ToSingleton();
        Share<Vostrel::ILogger>();
    }

    Platform::Ioc::InjectionBinder& Binder() { return m_context->GetInjectionBinder(); }
    // The scene's context hands out the instance the model bindings made.
    template <class T> void Share() { Binder().Bind<T>().ToValue(Get<T>()); }
    template <class T> void Bind(std::shared_ptr<T> value) { Binder().Bind<T>().ToValue(std::move(value)); }

    // Builds one object of a scene file (with its children) under the anchor; its views wake and
    // register at once.
    Engine::SceneObject* Build(const char* sceneObject)
    {
        return Engine::SceneFile::BuildObject(nlohmann::json::parse(sceneObject), &m_root->GetTransform(),
                                              "ViewsTestScene");
    }
    static Engine::SceneObject* Child(Engine::SceneObject* object, const std::string& path)
    {
        Engine::Transform* found = object->GetTransform().Find(path);
        return found ? &found->GetSceneObject() : nullptr;
    }

    Engine::SceneObject* m_root = nullptr;
    Platform::Ioc::Context* m_context = nullptr;
};

} // namespace Testing
