#pragma once

// The views in a test scene of their own: a scene object anchoring a context that binds the
// services and models the views inject, over a fresh game database with the root context's model
// bindings, and a scene file built under it, so each view registers when it wakes. The server
// clock stands where the test sets it.

#include "app/tools/LoopbackGameServer.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/CoroutineFactory.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "online/sync/NetworkCheck.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"
#include "tests/online/liveops/LiveOpsFixture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// The no-connection popups shown, by message.
struct RecordingDialog : Vostrel::Server::INoConnectionDialog {
    void Show(const std::string&, const std::string& message) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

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
        network->genericDialog = dialog;
        Bind(network);
    }
    void TearDown() override
    {
        if (m_serverStarted) {
            Vostrel::Server::NetworkCheck::SetNetworkCheckUrl(m_previousCheckUrl);
            server.Stop();
        }
        LiveOpsTest::TearDown();
    }

    // The loopback game server answers the network check's probes; steps until one has.
    void GoOnline()
    {
        ASSERT_TRUE(server.Start());
        m_serverStarted = true;
        m_previousCheckUrl = Vostrel::Server::NetworkCheck::NetworkCheckUrl();
        Vostrel::Server::NetworkCheck::SetNetworkCheckUrl(server.PingUrl());
        network->Init(&Vostrel::CoroutineFactory::Instance());
        StepUntil([this] { return network->HasInternetConnection(); });
        ASSERT_TRUE(network->HasInternetConnection());
    }
    void StepUntil(const std::function<bool()>& done)
    {
        Testing::StepUntil([this] { Step(); }, done);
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

    Loopback::LoopbackGameServer server;
    std::shared_ptr<Vostrel::Server::NetworkCheck> network = std::make_shared<Vostrel::Server::NetworkCheck>();
    std::shared_ptr<RecordingDialog> dialog = std::make_shared<RecordingDialog>();
    bool m_serverStarted = false;
    std::string m_previousCheckUrl;
    Engine::SceneObject* m_root = nullptr;
    Platform::Ioc::Context* m_context = nullptr;
};

} // namespace Testing
