/*
 * Connects the game to the publisher's SDK for start-up, the back key, crash breadcrumbs and the
 * player's age. Init subscribes to SDK events, looks up the consent hook, runs the SDK setup and
 * resolves its promise without waiting for a session. The event handlers then set flags, and
 * TestReadiness sends the session-start signal once all the conditions hold. The crash tools and
 * the initializer both leave the SDK calls out on a standalone platform.
 */
#include "engine/core/Debug.h"
#include "framework/core/DateTime.h"
#include "framework/core/QvPlayerPrefs.h"
#include "publishing/sdk/ApplicationExtensions.h"
#include "publishing/sdk/Audience.h"
#include "publishing/sdk/CrashTools.h"
#include "publishing/sdk/QvPAds.h"
#include "publishing/sdk/QvPCore.h"
#include "publishing/sdk/VoveCoreInitializer.h"
#include "publishing/sdk/VoveCoreServices.h"

namespace Vostrel::Publishing {

using QvPlugins::QvPCore;

// ---- VoveCoreInitializer ----

VoveCoreInitializer::~VoveCoreInitializer()
{
    // Without a call to Init the subscription ids are still 0 and belong to no subscription made
    // here.
    if (!m_subscribed)
        return;
    QvPCore::OnNewQvPSessionEvent.Unsubscribe(m_sessionSubscription);
    QvPlugins::QvPOpenAds::OnShowingOpenAdsHasFinished.Unsubscribe(m_openAdsSubscription);
}

Platform::Promise<> VoveCoreInitializer::Init()
{
    if (firstSceneLoadedSignal)
        m_firstSceneConnection = firstSceneLoadedSignal->AddOnce([this](std::string) { _firstSceneLoaded = true; });
    // A repeated Init must not register the handlers twice: one SDK event would then dispatch
    // twice, and the first pair of ids would be lost to the destructor.
    if (!m_subscribed) {
        m_subscribed = true;
        m_sessionSubscription = QvPCore::OnNewQvPSessionEvent.Subscribe([this] { OnNewSession(); });
        m_openAdsSubscription = QvPlugins::QvPOpenAds::OnShowingOpenAdsHasFinished.Subscribe(
            [this](const std::string&) { OnOpenAdsFinished(); });
    }
    // The standalone path returns before the consent lookup, so _consentProcessDone stays false
    // and TestReadiness sends no signal there.
    if (ApplicationExtensions::IsStandalone(Engine::Application::Platform())) {
        initializedPromise.Resolve();
        return initializedPromise;
    }
    // This records only that the Register hook exists, not that the player has consented to
    // anything.
    _consentProcessDone =
        QvPlugins::QvPStaticMethods::Find(QvPlugins::QvPPrivacySettings::ClassName, "Register") != nullptr;
    if (!_consentProcessDone)
        Engine::Debug::LogWarning("VoveCoreInitializer: the privacy settings' consent registration hook Register was "
                                  "not found; the SDK will not report session starts");
    // The handlers are subscribed by now, so an event raised during Setup already reaches them.
    QvPCore::Setup();
    initializedPromise.Resolve();
    return initializedPromise;
}

void VoveCoreInitializer::OnNewSession()
{
    _onVoveReady = true;
    TestReadiness();
}

void VoveCoreInitializer::OnOpenAdsFinished()
{
    _onOpenAdsFinished = true;
    TestReadiness();
}

// Runs after either event, so their order doesn't matter: whichever comes second completes the
// set. As the flags stay set, each later session or finished open advert dispatches the signal
// again.
void VoveCoreInitializer::TestReadiness()
{
    auto flag = [](bool value) { return value ? std::string("True") : std::string("False"); };
    Engine::Debug::Log("VoveCoreInitializer: onVoveReady " + flag(_onVoveReady) + ", onOpenAdsFinished " +
                       flag(_onOpenAdsFinished) + ", consentProcessDone " + flag(_consentProcessDone));
    if (_onVoveReady && _onOpenAdsFinished && _consentProcessDone && voveSessionStartSignal)
        voveSessionStartSignal->Dispatch();
}

void VoveCoreInitializer::CollectAnalytics() { Engine::Debug::Log("VoveCoreInitializer: CollectAnalytics"); }

// ---- VoveCoreServices ----

bool VoveCoreServices::OnBackPressed() { return QvPCore::OnBackPressed(); }

// ---- crash tools ----

void NullVoveCrashTools::AddBreadCrumb(const std::string& breadcrumb)
{
    Engine::Debug::Log("NullVoveCrashTools.AddBreadCrumb: " + breadcrumb);
}

void NullVoveCrashTools::ClearAllBreadCrumbs() { Engine::Debug::Log("NullVoveCrashTools.ClearAllBreadCrumbs"); }

// The platform is looked up once, here; on a standalone one both breadcrumb methods then do
// nothing.
VoveCrashTools::VoveCrashTools() : IsStandAlone(ApplicationExtensions::IsStandalone(Engine::Application::Platform())) {}

void VoveCrashTools::AddBreadCrumb(const std::string& breadcrumb)
{
    if (!IsStandAlone)
        QvPlugins::QvPCrashTool::AddBreadCrumb(breadcrumb);
}

void VoveCrashTools::ClearAllBreadCrumbs()
{
    if (!IsStandAlone)
        QvPlugins::QvPCrashTool::ClearAllBreadCrumbs();
}

// ---- VoveAudienceProvider ----

void VoveAudienceProvider::SetBirthYear(int birthYear)
{
    // Only calendar years are compared: a birth year of 2010 gives 14 throughout 2024, whether or
    // not the birthday has passed.
    const int age = DateTime::Now().Year() - birthYear;
    QvPlayerPrefs::SetValue(PlayerAgeKey, age);
    QvPlugins::QvPPrivacySettings::SetAge(age);
}

// An answer of -1 means that no age has been stored.
int VoveAudienceProvider::GetAge() { return QvPlayerPrefs::GetValue(PlayerAgeKey, -1); }

AudienceMode VoveAudienceProvider::GetAudienceMode()
{
    // The mode follows the SDK's age-gate answer; the age stored by SetBirthYear is not consulted
    // here.
    return QvPlugins::QvPPrivacySettings::ShouldShowAgeGate() ? AudienceMode::MIXED_UNKNOWN : AudienceMode::CHILDREN;
}

} // namespace Vostrel::Publishing
