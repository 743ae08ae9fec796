/*
 * Answers the debug panel with one stored flag and console lines. The bridges are cross-context
 * singletons, so a fake connection state set through one context is seen through the others.
 */
#include "framework/ioc/DebugServiceBridges.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Vostrel {

void NetworkCheckBridge::SetFakeNoConnection(bool fake)
{
    // A refusal returns before m_fake is touched, so HasInternetConnection keeps its earlier
    // answer.
    if (!Engine::Application::IsDebugBuild()) {
        Engine::Debug::LogError("Faking no connection is only allowed in development builds");
        return;
    }
    Engine::Debug::Log(std::string("SetFakeNoConnection : ") + (fake ? "True" : "False"));
    m_fake = fake;
}

void SocialSyncBridge::SwitchUser(const std::string& playerId)
{
    Engine::Debug::Log("SocialSync - switch user to " + playerId);
}

void UrlOpenerBridge::Open(const std::string& url) { Engine::Debug::Log("Open URL " + url); }

void BindDebugServices(Platform::Ioc::InjectionBinder& injection)
{
    injection.Bind<IDebugNetworkCheck>().To<NetworkCheckBridge>().ToSingleton().CrossContext();
    injection.Bind<IDebugSocialSync>().To<SocialSyncBridge>().ToSingleton().CrossContext();
    injection.Bind<IDebugUrlOpener>().To<UrlOpenerBridge>().ToSingleton().CrossContext();
}

} // namespace Vostrel
