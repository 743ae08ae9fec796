/*
 * Runs the in-game debug tools: a panel with time, network, player, log and test suite actions,
 * the button that shows or hides it, and a small advertising demo. While the log view is open,
 * DebugPanelLogger passes each log entry to UpdateLogView, which fills two buffers: Update draws
 * one on screen and ReportLog mails the other. The services are injected, and an action whose
 * service is absent does nothing.
 */
#include "framework/scenes/DebugPanel.h"

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "engine/web/WebRequest.h"
#include "framework/scenes/AppModalHandle.h"
#include "framework/scenes/TestSuiteView.h"
#include "framework/scenes/TestSuites.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<DebugPanel, Engine::Component>
    s_panel("DebugPanel", [](Engine::TypeBuilder<DebugPanel>& t) {
        t.Field("localTime", &DebugPanel::localTime)
            .Field("serverAddress", &DebugPanel::serverAddress)
            .Field("playerId", &DebugPanel::playerId)
            .Field("detailsView", &DebugPanel::detailsView)
            .Field("playerIdToSwitch", &DebugPanel::playerIdToSwitch)
            .Field("fakeNoNetworkToggle", &DebugPanel::fakeNoNetworkToggle)
            .Field("debugViewBackground", &DebugPanel::debugViewBackground)
            .Field("scrollRect", &DebugPanel::scrollRect)
            .Field("ClearLogBttn", &DebugPanel::ClearLogBttn)
            .Field("SendEmailBttn", &DebugPanel::SendEmailBttn)
            .Field("AdditionalDebugPanel", &DebugPanel::AdditionalDebugPanel);
        // The string is the name the method is registered under and is separate from the C++
        // identifier, so renaming the method alone leaves the registered name unchanged.
        Engine::UIEventMethods::Register("OnSkipTime", &DebugPanel::OnSkipTime);
        Engine::UIEventMethods::Register("ToggleFakeNoConnection", &DebugPanel::ToggleFakeNoConnection);
        Engine::UIEventMethods::Register("OnTestLogging", &DebugPanel::OnTestLogging);
        Engine::UIEventMethods::Register("ClearLog", &DebugPanel::ClearLog);
        Engine::UIEventMethods::Register("ReportLog", &DebugPanel::ReportLog);
        Engine::UIEventMethods::Register("TransparencyToggle", &DebugPanel::TransparencyToggle);
        Engine::UIEventMethods::Register("ToggleAdditionalDebugPanel", &DebugPanel::ToggleAdditionalDebugPanel);
        Engine::UIEventMethods::Register("ResetAchievements", &DebugPanel::ResetAchievements);
        Engine::UIEventMethods::Register("RestartApp", &DebugPanel::RestartApp);
        Engine::UIEventMethods::Register("OnTestRequests", &DebugPanel::OnTestRequests);
        Engine::UIEventMethods::Register("OnTestEvents", &DebugPanel::OnTestEvents);
        Engine::UIEventMethods::Register("OnTestEnergy", &DebugPanel::OnTestEnergy);
        Engine::UIEventMethods::Register("OnTestTeams", &DebugPanel::OnTestTeams);
        Engine::UIEventMethods::Register("OnTestPublishing", &DebugPanel::OnTestPublishing);
        Engine::UIEventMethods::Register("OnTestSocial", &DebugPanel::OnTestSocial);
        Engine::UIEventMethods::Register("OnTestStore", &DebugPanel::OnTestStore);
    });
const Engine::TypeRegistrar<DebugButton, Engine::Component>
    s_button("DebugButton", [](Engine::TypeBuilder<DebugButton>& t) {
        t.Field("debugPanel", &DebugButton::debugPanel);
        Engine::UIEventMethods::Register("ToggleOnClick", &DebugButton::ToggleOnClick);
    });
const Engine::TypeRegistrar<MirlDemo, Engine::Component> s_demo("MirlDemo", [](auto&) {
    Engine::UIEventMethods::Register("ShowBanners", &MirlDemo::ShowBanners);
    Engine::UIEventMethods::Register("HideBanners", &MirlDemo::HideBanners);
    Engine::UIEventMethods::Register("ShowInterstitial", &MirlDemo::ShowInterstitial);
});

constexpr const char* TestSuitePath = "Debug/TestSuites/DebugTestSuite";

// The support address when the configuration names none.
constexpr const char* DefaultAdminEmail = "support@vostrel.example";

// In a mailto address a plus sign is read literally and not as a space, so "Device+log" has to
// become "Device%20log".
std::string MailEscape(const std::string& text)
{
    std::string escaped = Engine::Web::EscapeURL(text);
    std::string out;
    for (char c : escaped)
        out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value)
{
    if (Engine::Text* target = text.Get())
        target->SetText(value);
}

} // namespace

// Puts itself in front of the current log handler: each entry goes first to the previous handler,
// then to the event's subscribers.
DebugPanelLogger::DebugPanelLogger()
{
    // The handler may still be called after this object is gone. The weak pointer has then
    // expired, and the handler returns before it touches the two raw pointers, which point into
    // this object.
    std::weak_ptr<bool> alive = m_alive;
    // A pointer to the member, not a copy of it, because the previous handler is known only when
    // SetHandler returns, after the lambda has been built.
    Engine::LogHandler* previous = &m_DefaultLogHandler;
    Event<const Engine::LogEntry&>* event = &m_onLogEvent;
    m_DefaultLogHandler = Engine::Debug::SetHandler([alive, previous, event](const Engine::LogEntry& entry) {
        if (alive.expired())
            return;
        if (*previous)
            (*previous)(entry);
        event->Fire(entry);
    });
}

DebugPanelLogger::~DebugPanelLogger()
{
    // Hand the log back to the handler that was there before.
    *m_alive = false;
    Engine::Debug::SetHandler(m_DefaultLogHandler);
}

void DebugPanel::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(serverTime)(networkCheck)(playerInfoService)(configurationService)(generalParameterConfigModel)(socialSync)(urlOpener)(socialService)(publishing);
}

void DebugPanel::OnRegister()
{
    MainView::OnRegister();
    RefreshUI();
    // The listener holds the panel through a Ref, so an input field that outlives the panel calls
    // nothing.
    if (Engine::InputField* input = playerIdToSwitch.Get())
        input->OnEndEdit().AddListener([self = Engine::Ref<DebugPanel>(this)](const std::string& text) {
            if (self)
                self->OnSubmitNewPlayerId(text);
        });
    // A log text that is already set is kept; the search only fills an empty one.
    if (!log && detailsView)
        log = detailsView->GetComponentInChildren<Engine::Text>(true);
}

void DebugPanel::Update()
{
    if (serverTime)
        SetText(localTime, serverTime->GetLocalTime().ToString());
    if (playerInfoService)
        SetText(playerId, playerInfoService->PlayerId());
    // The text is pushed only while the view is shown; _logData keeps its content in between.
    if (DetailsShown())
        SetText(log, _logData);
}

bool DebugPanel::DetailsShown() const { return detailsView && detailsView->ActiveSelf(); }

void DebugPanel::RefreshUI()
{
    if (configurationService)
        SetText(serverAddress, "Server:" + configurationService->GetServerUrl());
    // Set without notifying, so that showing the state is not taken for a user's change.
    // ToggleFakeNoConnection inverts the current state and then calls this method, so a change
    // event wired to it would flip the state back.
    if (Engine::Toggle* toggle = fakeNoNetworkToggle.Get(); toggle && networkCheck)
        toggle->SetIsOnWithoutNotify(networkCheck->FakeNoNetworkConnection());
}

void DebugPanel::OnSubmitNewPlayerId(const std::string& text)
{
    if (!Engine::Application::IsDebugBuild()) {
        Engine::Debug::LogWarning("DebugPanel: switching player is off in release builds");
        return;
    }
    if (socialSync)
        socialSync->SwitchUser(text);
}

void DebugPanel::OnSkipTime(const std::string& name)
{
    if (!serverTime)
        return;
    // Skips add up: "Day" followed by "Hour" gives 86400 + 3600 = 90000 seconds. An unknown name
    // adds 0.
    double seconds = name == "Day" ? 86400 : name == "Hour" ? 3600 : name == "Minute" ? 60 : 0;
    serverTime->SetSkipTimeForDebug(serverTime->SkipTimeForDebug() + TimeSpan::FromSeconds(seconds));
}

void DebugPanel::ToggleFakeNoConnection()
{
    if (networkCheck)
        networkCheck->SetFakeNoConnection(!networkCheck->FakeNoNetworkConnection());
    RefreshUI();
}

// The view's active flag decides the direction: a shown view is hidden and unsubscribed, a hidden
// one is subscribed and shown. Entries logged while it is hidden are therefore not collected,
// though the earlier text remains.
void DebugPanel::OnTestLogging()
{
    if (DetailsShown()) {
        detailsView->SetActive(false);
        // A view that was already active before the first press has no logger yet, so there is
        // nothing to unsubscribe.
        if (_debugPanelLogger)
            _debugPanelLogger->OnLogEvent().Unsubscribe(m_logSubscription);
        return;
    }
    // Created once and kept after the view is hidden, so reopening does not stack another handler
    // on the log.
    if (!_debugPanelLogger)
        _debugPanelLogger = std::make_unique<DebugPanelLogger>();
    m_logSubscription = _debugPanelLogger->OnLogEvent().Subscribe(
        [this](const Engine::LogEntry& entry) { UpdateLogView(entry.message); });
    if (Engine::SceneObject* view = detailsView.Get())
        view->SetActive(true);
}

// Clears both buffers, so a report sent afterwards starts from an empty log too.
void DebugPanel::ClearLog()
{
    _debugData.clear();
    _logData.clear();
}

void DebugPanel::UpdateLogView(const std::string& line)
{
    for (std::string* buffer : {&_logData, &_debugData}) {
        // The size is tested before the append, so a buffer can exceed LogLimit by its latest line
        // until the next call. LogKept has to stay below LogLimit, because resize to a larger size
        // would pad the text with null characters.
        if (buffer->size() > LogLimit)
            buffer->resize(LogKept);
        *buffer += line + "\n";
    }
}

std::string DebugPanel::MailAddress() const
{
    const std::string address = generalParameterConfigModel
                                    ? generalParameterConfigModel->GetString("MirlAdminEmail", DefaultAdminEmail)
                                    : std::string(DefaultAdminEmail);
    const std::string subject = Engine::Application::ProductName() + " - Device log";
    const std::string body =
        "Please Enter your message here \n\n\n\n________\n\n Please Do Not Modify This\n\nModel: " +
        Engine::Application::DeviceModel() + "\n\nOS: " + Engine::Application::OperatingSystem() +
        "\n\nDevice log: \n\n------------------" + _debugData + "\n\n------------------";
    // Subject and body are escaped because the log may contain '&' or line breaks, which would
    // otherwise cut the body short or break the address. The recipient goes in as configured.
    return "mailto:" + address + "?subject=" + MailEscape(subject) + "&body=" + MailEscape(body);
}

void DebugPanel::ReportLog()
{
    if (!Engine::Application::IsDebugBuild()) {
        Engine::Debug::LogWarning("DebugPanel: the device log is not sent from release builds");
        return;
    }
    // Built before the line below is logged, so the mail does not contain that line.
    const std::string url = MailAddress();
    // "mailto:" is 7 characters long. With a 23-character recipient the '?' stands at index 30,
    // and 30 - 7 = 23 characters are cut out.
    Engine::Debug::Log("DebugPanel: Email sent to " + url.substr(7, url.find('?') - 7) + " body: " + _debugData);
    if (urlOpener)
        urlOpener->Open(url);
}

// When transparent, the panel stops taking input as well as being invisible: the two buttons are
// disabled and the scroll area's image no longer catches touches, so they can reach what lies
// behind it.
void DebugPanel::TransparencyToggle()
{
    transparency = !transparency;
    // The loop works on copies of the handles, which still refer to the same buttons.
    for (const auto& button : {SendEmailBttn, ClearLogBttn})
        if (Engine::Button* target = button.Get())
            target->SetInteractable(!transparency);
    if (Engine::ScrollRect* scroll = scrollRect.Get())
        if (auto* image = scroll->GetComponent<Engine::Image>())
            image->SetRaycastTarget(!transparency);
    if (Engine::Image* background = debugViewBackground.Get()) {
        // The colour is read as a copy, so it must be written back; only its alpha changes.
        Engine::Color color = background->GetColor();
        color.a = transparency ? 0.0f : 1.0f;
        background->SetColor(color);
    }
}

void DebugPanel::ToggleAdditionalDebugPanel()
{
    if (Engine::SceneObject* extra = AdditionalDebugPanel.Get())
        extra->SetActive(!extra->ActiveSelf());
}

void DebugPanel::ResetAchievements()
{
    if (socialService)
        socialService->ResetAllAchievements();
}

void DebugPanel::RestartApp()
{
    if (publishing)
        publishing->RestartApp();
}

// The suites share one template; the type argument alone decides which tests the modal shows.
void DebugPanel::OnTestRequests() { LoadModalWithTestSuite<RequestsTestSuite>(TestSuitePath); }
void DebugPanel::OnTestEvents() { LoadModalWithTestSuite<EventsTestSuite>(TestSuitePath); }
void DebugPanel::OnTestEnergy() { LoadModalWithTestSuite<EnergyTestSuite>(TestSuitePath); }
void DebugPanel::OnTestTeams() { LoadModalWithTestSuite<TeamsTestSuite>(TestSuitePath); }
void DebugPanel::OnTestPublishing() { LoadModalWithTestSuite<PublishingTestSuite>(TestSuitePath); }
void DebugPanel::OnTestSocial() { LoadModalWithTestSuite<SocialTestSuite>(TestSuitePath); }
void DebugPanel::OnTestStore() { LoadModalWithTestSuite<StoreTestSuite>(TestSuitePath); }

// The suite is handed over before LoadTestCaseViews is called; keep that order, so the view has
// its data when it is asked to build the cases.
void DebugPanel::LoadModal(const std::shared_ptr<TestSuite>& suite, const std::string& path)
{
    auto templ = Engine::Resources::Load<Engine::TemplateAsset>(path);
    Engine::SceneObject* modal = templ ? Engine::Instantiate(templ) : nullptr;
    if (!modal) {
        Engine::Debug::LogWarning("DebugPanel: no test suite template at " + path);
        return;
    }
    if (auto* receiver = modal->GetComponent<IModalDataReceiver<std::shared_ptr<TestSuite>>>())
        receiver->SetData(suite);
    // The modal becomes a sibling of the panel, not its child, so hiding the panel does not hide
    // an open test suite.
    Engine::Transform* parent = GetTransform().Parent();
    modal->GetTransform().SetParent(parent, false);
    modal->GetTransform().SetLocalScale({1, 1, 1});
    modal->GetTransform().SetLocalPosition({0, 0, 0});
    if (auto* view = modal->GetComponent<TestSuiteView>())
        view->LoadTestCaseViews();
}

void DebugButton::OnRegister()
{
    GameView::OnRegister();
    // Without the template _gameDebugView stays empty, and ToggleOnClick then switches only the
    // panel.
    if (auto templ = Engine::Resources::Load<Engine::TemplateAsset>("Debug/GameDebugCanvas")) {
        Engine::SceneObject* overlay = Engine::Instantiate(templ);
        _gameDebugView = overlay;
        // The overlay has to survive scene changes, since it is created only here.
        Engine::Runtime::Current().DontDestroyOnLoad(overlay);
        if (logger)
            logger->Log("Loaded game debug canvas...");
    }
}

// With both present, presses cycle through three states: nothing shown, then the overlay, then the
// panel, then nothing again. Without a panel, the overlay simply goes on and off.
void DebugButton::ToggleOnClick()
{
    Engine::SceneObject* panel = debugPanel.Get();
    Engine::SceneObject* overlay = _gameDebugView.Get();
    if (!overlay) {
        if (panel)
            panel->SetActive(!panel->ActiveSelf());
        return;
    }
    // Both flags are read before anything changes. With the overlay shown, the panel gets true and
    // the overlay false; with only the panel shown, both get false; with neither, the overlay gets
    // true. Reading panelShown after the first SetActive would keep the overlay from closing the
    // cycle correctly.
    const bool overlayShown = overlay->ActiveSelf();
    const bool panelShown = panel && panel->ActiveSelf();
    if (panel)
        panel->SetActive(overlayShown);
    overlay->SetActive(!overlayShown && !panelShown);
}

void MirlDemo::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(publishing);
}

void MirlDemo::ShowBanners()
{
    if (publishing)
        publishing->ShowBanners();
}

void MirlDemo::HideBanners()
{
    if (publishing)
        publishing->HideBanners();
}

void MirlDemo::ShowInterstitial()
{
    if (publishing)
        publishing->RequestInterstitial({});
}

} // namespace Vostrel
