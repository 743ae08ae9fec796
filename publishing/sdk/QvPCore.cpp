/*
 * Starts the plug-in layer and carries messages from the SDK to it. Setup creates one persistent
 * object, adds every registered delegate to it as a component, starts the native or editor side
 * and then the optional services. From then on the core delegate's Update calls DeliverMessages
 * each frame, which offers each due message to all delegates on that object. The state lives in
 * function-local statics, and Reset undoes it and runs the registered hooks, so that Setup can run
 * again.
 */
#include "publishing/sdk/QvPCore.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/native/VoveSdk.h"
#include "publishing/sdk/QvPEditorImpl.h"
#include "publishing/sdk/QvPServices.h"

#include <array>

namespace Vostrel::QvPlugins {
namespace {

using Platform::Native::VoveSdk;

// This delegate is not in DelegateClassNames; Setup adds it by its type.
const Engine::TypeRegistrar<QvPCoreDelegate, QvPDelegate, Engine::Component>
    s_coreDelegate("Vostrel.QvPlugins.QvPCore+CoreDelegate");
const Engine::TypeRegistrar<QvPIncludedServices, Engine::SettingsAsset>
    s_included("QvPIncludedServices", [](Engine::TypeBuilder<QvPIncludedServices>& t) {
        t.Field("rateUsIncluded", &QvPIncludedServices::rateUsIncluded)
            .Field("interstitialsIncluded", &QvPIncludedServices::interstitialsIncluded)
            .Field("rewardedAdsIncluded", &QvPIncludedServices::rewardedAdsIncluded)
            .Field("bannersIncluded", &QvPIncludedServices::bannersIncluded)
            .Field("socialIncluded", &QvPIncludedServices::socialIncluded)
            .Field("openAdsLoadingScreen", &QvPIncludedServices::openAdsLoadingScreen);
    });

// What has to survive between calls and be put back by Reset.
struct CoreState {
    bool setupDone = false;
    Engine::Ref<Engine::SceneObject> pluginsObject;
    QvPNativeImpl impl{"QvPCore", ""};
    // One flag for each QvPSoundMgr::Caller, indexed by its numeric value. A new caller needs a
    // larger array here and a further entry in CallerNames.
    std::array<bool, 5> musicPause{};
    int consentSubscription = 0;
};

CoreState& Core()
{
    static CoreState state;
    return state;
}

// Other source files add hooks during static initialization. A function-local static is built on
// first use, so the order in which files are initialized does not matter; the method tables below
// rely on the same rule.
std::vector<std::function<void()>>& ResetHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

std::map<std::string, std::map<std::string, QvPStaticMethods::Method>>& StaticMethods()
{
    static std::map<std::string, std::map<std::string, QvPStaticMethods::Method>> methods;
    return methods;
}

std::map<std::string, std::map<std::string, QvPStaticMethods::Query>>& StaticQueries()
{
    static std::map<std::string, std::map<std::string, QvPStaticMethods::Query>> queries;
    return queries;
}

// The order must follow the Caller values, because the log pairs names and flags by index.
constexpr std::array<const char*, 5> CallerNames = {"INTERSTITIAL", "REWARDED_ADS", "BANNERS", "OPEN_ADS",
                                                    "REWARDED_INTER"};

// The optional services Setup starts when the build has them: class and static method.
constexpr std::array<std::array<const char*, 2>, 5> OptionalServices = {{
    {"Vostrel.QvPlugins.QvPDeltaDnaAgent", "InternalInit"},
    {"Vostrel.QvPlugins.QvPBanners", "SetupBannersBackgroundIOS"},
    {"Vostrel.QvPlugins.QvPInterstitials", "InitCallbackProxy"},
    {"Vostrel.QvPlugins.QvPRewardedAds", "InitCallbackProxy"},
    {"Vostrel.QvPlugins.QvPGameProgression", "InternalInit"},
}};

// Runs after the delegates are added. A class or method that was not registered is logged and
// skipped, so a build may leave any of these services out.
void StartOptionalServices(Engine::SceneObject* plugins)
{
    for (const auto& [className, method] : OptionalServices) {
        if (!QvPStaticMethods::HasClass(className)) {
            Engine::Debug::Log(std::string("QvPCore::Setup: Couldn't find ") + className);
            continue;
        }
        const QvPStaticMethods::Method* fn = QvPStaticMethods::Find(className, method);
        if (!fn) {
            Engine::Debug::Log(std::string("QvPCore::Setup: Couldn't find method ") + method + " of " + className);
            continue;
        }
        (*fn)(plugins);
    }
}

void OnRemoteConsentModeReady(int consentFormType)
{
    Engine::Debug::Log("QvPCore: remote consent mode ready, form type " + std::to_string(consentFormType));
}

} // namespace

// ---- QvPNativeImpl ----

QvPNativeImpl::QvPNativeImpl(std::string className, std::string getter, std::string missingText)
    : m_className(std::move(className)), m_getter(std::move(getter)), m_missingText(std::move(missingText))
{
}

// Chooses the implementation on first use and keeps the choice, so the checks and their log lines
// do not repeat with every call. Android gives Native or NativeMissing, a platform that is not
// mobile gives Editor, and any other mobile platform gives None.
QvPNativeImpl::Kind QvPNativeImpl::Made()
{
    if (m_made)
        return m_kind;
    m_made = true;
    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android) {
        // A wrapper without a getter has no service to look for and counts as native straight
        // away.
        if (m_getter.empty()) {
            Engine::Debug::Log(m_className + "::AndroidImpl created");
            m_kind = Kind::Native;
        } else if (VoveSdk::HasService(m_getter)) {
            m_kind = Kind::Native;
        } else {
            Engine::Debug::LogError(m_className + "::AndroidImpl: " + m_missingText);
            m_kind = Kind::NativeMissing;
        }
    } else if (!Engine::Application::IsMobilePlatform()) {
        m_kind = Kind::Editor;
    } else {
        Engine::Debug::LogError(m_className + "::Impl: failed to create native impl");
        m_kind = Kind::None;
    }
    return m_kind;
}

bool QvPNativeImpl::HasNative() { return Made() == Kind::Native; }

bool QvPNativeImpl::IsEditor() { return Made() == Kind::Editor; }

// NativeMissing and None both mean that Invoke would do nothing but answer false.
bool QvPNativeImpl::Available()
{
    const Kind kind = Made();
    return kind == Kind::Native || kind == Kind::Editor;
}

bool QvPNativeImpl::Invoke(const std::string& method, std::vector<std::string> args)
{
    switch (Made()) {
    case Kind::Native:
        return VoveSdk::Invoke(m_getter, method, std::move(args));
    case Kind::Editor:
        // The editor side gets the class name as well as the getter, while the native call is
        // addressed by getter and method alone.
        return QvPEditorImpl::Invoke(m_className, m_getter, method, args);
    default:
        return false;
    }
}

// ---- QvPStaticMethods ----

void QvPStaticMethods::Add(const std::string& className, const std::string& method, Method fn)
{
    // Creates the class entry when needed; adding the same method again replaces the earlier
    // function.
    StaticMethods()[className][method] = std::move(fn);
}

// Only the method goes. The class entry stays even when it is empty, so HasClass remains true
// while Find returns null.
void QvPStaticMethods::Remove(const std::string& className, const std::string& method)
{
    auto found = StaticMethods().find(className);
    if (found != StaticMethods().end())
        found->second.erase(method);
}

bool QvPStaticMethods::HasClass(const std::string& className) { return StaticMethods().contains(className); }

// Returns a pointer into the table, valid until that method is removed. Lookup goes through find
// rather than the index operator, which would create an empty class entry and make HasClass true.
const QvPStaticMethods::Method* QvPStaticMethods::Find(const std::string& className, const std::string& method)
{
    auto found = StaticMethods().find(className);
    if (found == StaticMethods().end())
        return nullptr;
    auto fn = found->second.find(method);
    return fn == found->second.end() ? nullptr : &fn->second;
}

void QvPStaticMethods::AddQuery(const std::string& className, const std::string& method, Query fn)
{
    StaticQueries()[className][method] = std::move(fn);
}

const QvPStaticMethods::Query* QvPStaticMethods::FindQuery(const std::string& className, const std::string& method)
{
    auto found = StaticQueries().find(className);
    if (found == StaticQueries().end())
        return nullptr;
    auto fn = found->second.find(method);
    return fn == found->second.end() ? nullptr : &fn->second;
}

// ---- QvPSoundMgr ----

void QvPSoundMgr::PauseGameMusic(Caller caller, bool pause)
{
    // The music resumes only when no caller wants it paused. If INTERSTITIAL and then REWARDED_ADS
    // pause, true fires twice; when INTERSTITIAL lifts its pause, the flag of REWARDED_ADS is
    // still set and nothing fires; when that one is lifted too, false fires.
    auto& flags = Core().musicPause;
    flags[static_cast<size_t>(caller)] = pause;
    std::string entries;
    for (size_t i = 0; i < flags.size(); ++i)
        entries += std::string(i ? ", " : "") + CallerNames[i] + ":" + (flags[i] ? "True" : "False");
    Engine::Debug::Log("QvPSoundMgr::PauseGameMusic: current music pause dictionary entry :: " + entries);
    if (pause) {
        QvPCore::PauseGameMusicEvent.Fire(true);
        return;
    }
    for (bool flag : flags)
        if (flag)
            return;
    QvPCore::PauseGameMusicEvent.Fire(false);
}

// Clears the flags without firing the event, so listeners are not told that the music may play.
void QvPSoundMgr::Reset() { Core().musicPause = {}; }

// ---- QvPCore ----

const std::vector<std::string>& QvPCore::DelegateClassNames()
{
    // Names rather than types, so this code does not depend on the delegates' classes and a build
    // may lack some of them.
    static const std::vector<std::string> names = {
        "Vostrel.QvPlugins.QvPPrivacySettings+PrivacySettingsDelegate",
        "Vostrel.QvPlugins.QvPInterstitials+InterstitialsDelegate",
        "Vostrel.QvPlugins.QvPRewardedAds+RewardedAdsDelegate",
        "Vostrel.QvPlugins.QvPAnalytics+AnalyticsDelegate",
        "Vostrel.QvPlugins.QvPBanners+BannersDelegate",
        "Vostrel.QvPlugins.QvPPromotion+PromotionDelegate",
        "Vostrel.QvPlugins.QvPNativeCampaign+NativeCampaignDelegate",
        "Vostrel.QvPlugins.QvPCrossPromotion+CrossPromotionDelegate",
        "Vostrel.QvPlugins.QvPSocial+SocialDelegate",
        "Vostrel.QvPlugins.QvPCrossDevicePersistency+CDPDelegate",
        "Vostrel.QvPlugins.QvPOnDemandsResources+OnDemandResourcesDelegate",
        "Vostrel.QvPlugins.QvPDeltaDnaAgent+DeltaDnaAgentDelegate",
        "Vostrel.QvPlugins.QvPOpenAds+OpenAdsDelegate",
        "Vostrel.QvPlugins.QvPRewardedInterstitials+RewardedInterstitialsDelegate",
        "Vostrel.QvPlugins.QvPFirebaseEchoAgent",
        "Vostrel.QvPlugins.QvPAdjust+AdjustDelegate",
        "Vostrel.QvPlugins.QvPAppsFlyer+AppsFlyerDelegate",
        "Vostrel.QvPlugins.QvPPushNotifications+PushNotificationsDelegate",
    };
    return names;
}

// Does its work once until Reset; a further call only logs a warning. The delegates are added
// before the SDK is started, so they are there when its first messages are delivered.
void QvPCore::Setup()
{
    CoreState& core = Core();
    if (core.setupDone) {
        Engine::Debug::LogWarning("QvPCore::Setup:: was called already in this lifecycle.");
        return;
    }
    Engine::Debug::Log("QvPCore::Setup");
    QvPIncludedServices::Load();

    Engine::SceneObject* plugins = PluginsObject();
    const Engine::TypeRegistry& types = Engine::TypeRegistry::Instance();
    for (const std::string& name : DelegateClassNames()) {
        const Engine::TypeInfo* info = types.Find(name);
        // Without a running scene runtime there is no plug-ins object, and each name is then
        // logged as not found even if its type is registered.
        if (plugins && info && info->Implements<Engine::Component>()) {
            plugins->AddComponent(name);
            Engine::Debug::Log("QvPCore::Setup: Added " + name + " to QvPluginsGameObject");
        } else {
            Engine::Debug::Log("QvPCore::Setup: Couldn't find " + name);
        }
    }
    // Its Update drives the delivery of messages; without this component none of the delegates
    // would receive any.
    if (plugins)
        plugins->AddComponent<QvPCoreDelegate>();

    if (core.impl.IsEditor()) {
        core.impl.Invoke("setup", {"QvPKestroMainActivity"});
    } else if (core.impl.HasNative()) {
        if (VoveSdk::HasMainActivity())
            VoveSdk::Invoke("", "setup", {"QvPKestroMainActivity"});
        else
            Engine::Debug::LogError("QvPCore::AndroidImpl:Setup could not get instance of QvPKestroMainActivity.");
    }
    // The request is made only when somebody has subscribed to answer it.
    if (RequestAdvertisingIdEvent.Count() > 0)
        RequestAdvertisingIdEvent.Fire(false);
    StartOptionalServices(plugins);
    // Set last, so IsSetupDone still answers false to code called from the steps above.
    core.setupDone = true;
    // The id is kept because Reset has to take back this one subscription.
    core.consentSubscription = QvPPrivacySettings::OnRemoteConsentModeReadyEvent.Subscribe(&OnRemoteConsentModeReady);
}

bool QvPCore::IsSetupDone() { return Core().setupDone; }

// True means the press was used up. A registered rate-us handler is asked first, and the SDK only
// if that handler is missing or declines.
bool QvPCore::OnBackPressed()
{
    QvPNativeImpl& impl = Core().impl;
    if (!impl.Available())
        return false;
    Engine::Debug::Log(impl.IsEditor() ? "QvPCore::EditorImpl:OnBackPressed" : "QvPCore::AndroidImpl:OnBackPressed");
    const QvPStaticMethods::Query* rateUs =
        QvPStaticMethods::FindQuery(QvPRateUs::ClassName, "HandleAndroidBackPressed");
    if (rateUs && (*rateUs)())
        return true;
    return impl.Invoke("onBackPressed");
}

// Returns the live object or makes a new one, so repeated calls do not create duplicates. The
// result is null while no runtime exists, and callers have to allow for that.
Engine::SceneObject* QvPCore::PluginsObject()
{
    CoreState& core = Core();
    if (Engine::SceneObject* existing = core.pluginsObject.Get())
        return existing;
    if (!Engine::Runtime::Exists())
        return nullptr;
    Engine::SceneObject* object = Engine::SceneObject::Create(PluginsObjectName);
    // The object has to outlive scene changes, or the delegates on it would be lost with the first
    // scene.
    Engine::Runtime::Current().DontDestroyOnLoad(object);
    core.pluginsObject = Engine::Ref<Engine::SceneObject>(object);
    return object;
}

// Does not create the plug-ins object: without one it returns before taking anything from either
// queue.
void QvPCore::DeliverMessages()
{
    Engine::SceneObject* plugins = Core().pluginsObject.Get();
    if (!plugins)
        return;
    auto deliver = [plugins](const std::string& method, const std::string& json) {
        // Each delegate sees every message and picks its own by method name. The components are
        // fetched anew for each message, so one added while handling a message can receive the
        // next.
        for (QvPDelegate* delegate : plugins->GetComponents<QvPDelegate>()) {
            // A delegate that throws is logged, and the others still get the message.
            try {
                delegate->OnSdkMessage(method, json);
            } catch (...) {
                Engine::Debug::LogError("QvPCore: a delegate failed on " + method + ": " +
                                        Engine::Debug::DescribeCurrentException());
            }
        }
    };
    // Native messages are taken by frame number and delivered before those of the editor side.
    for (const VoveSdk::Message& message : VoveSdk::TakeDue(Engine::Time::FrameCount()))
        deliver(message.method, message.json);
    for (const QvPEditorImpl::Message& message : QvPEditorImpl::TakeDue())
        deliver(message.method, message.json);
}

// Returns the layer to its state before Setup. The plug-ins object is destroyed with its
// delegates, and subscribers to the core's own events are dropped, so they have to subscribe
// again.
void QvPCore::Reset()
{
    CoreState& core = Core();
    if (Engine::SceneObject* plugins = core.pluginsObject.Get())
        Engine::Object::Destroy(plugins);
    core.pluginsObject = {};
    core.setupDone = false;
    // Forgets the chosen implementation, so the next use looks at the platform again.
    core.impl.Reset();
    core.musicPause = {};
    QvPEditorImpl::Reset();
    // This event belongs to the privacy settings, so only the core's own subscription is removed
    // rather than all of them.
    QvPPrivacySettings::OnRemoteConsentModeReadyEvent.Unsubscribe(core.consentSubscription);
    PauseGameMusicEvent.Clear();
    OnNewQvPSessionEvent.Clear();
    RequestAdvertisingIdEvent.Clear();
    // The hooks run last and stay in the list, so they run again at each later Reset.
    for (const auto& hook : ResetHooks())
        hook();
}

void QvPCore::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

// ---- QvPCoreDelegate ----

void QvPCoreDelegate::Update() { QvPCore::DeliverMessages(); }

// Only a new session is passed on as an event; the popup messages are just logged, and other
// methods are left to the other delegates.
void QvPCoreDelegate::OnSdkMessage(const std::string& method, const std::string& json)
{
    if (method == "OnNewQvPSession")
        QvPCore::OnNewQvPSessionEvent.Fire();
    else if (method == "OnPopupShown")
        Engine::Debug::Log("QvPCore: SDK popup shown " + json);
    else if (method == "OnPopupClosed")
        Engine::Debug::Log("QvPCore: SDK popup closed " + json);
}

} // namespace Vostrel::QvPlugins
