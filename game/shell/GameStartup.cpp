/*
 * Runs as a set of engine routines: one leads to the next scene, the others handle permissions,
 * alerts and the expansion file. RequestPremission waits on ShowAlert when there is something to
 * explain, then asks the system and waits for an answer that arrives by callback. DownLoadObb
 * starts such a request without waiting for it and then polls the downloader. Callbacks hand their
 * results over through shared flags, which the routines check frame by frame on Android; on other
 * platforms a one-second wait and a random answer take their place.
 */
#include "game/shell/GameStartup.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/settings/StoredSettings.h"
#include "platform/native/AndroidBridge.h"
#include "publishing/sdk/NoVoveAndroidPermissionsWrapper.h"
#include "publishing/sdk/OBBDownloadStateExcention.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <locale>
#include <memory>

namespace Game {
namespace {

// Only the references to scene objects are registered by name; the downloader, the permission map
// and the alert flags are run-time state.
const Engine::TypeRegistrar<GameStartup, Engine::Component>
    s_type("GameStartup", [](Engine::TypeBuilder<GameStartup>& t) {
        t.Field("m_ProcressText", &GameStartup::m_ProcressText)
            .Field("m_SeverState", &GameStartup::m_SeverState)
            .Field("m_ProcressImage", &GameStartup::m_ProcressImage)
            .Field("progressPanel", &GameStartup::progressPanel);
    });

using Platform::Native::AndroidBridge;
using Vostrel::Publishing::NoVoveAndroidPermissionsWrapper;
using Vostrel::Publishing::OBBDownloadStateExcention;

// An unset text is skipped, so the download also runs where the labels are absent.
void Show(const Engine::Ref<Engine::Text>& text, std::string value)
{
    if (text)
        text->SetText(std::move(value));
}

// The downloader's pauses for the network: Wi-Fi disabled with cellular permission needed,
// cellular permission needed, Wi-Fi disabled, Wi-Fi needed.
bool IsNetworkPause(int state) { return state >= 8 && state <= 11; }

bool OnAndroid() { return Engine::Application::Platform() == Engine::RuntimePlatform::Android; }

// The major version in an operating-system text such as "Android OS 10 / API-29": the whole
// number that leads what follows "Android OS ", 0 when no digit leads it.
int AndroidMajorVersion(std::string description)
{
    const std::string prefix = "Android OS ";
    // Each pass removes one occurrence and searches again from the start, so the loop ends once
    // the prefix is gone. "Android OS 10 / API-29" becomes "10 / API-29".
    for (size_t at = description.find(prefix); at != std::string::npos; at = description.find(prefix))
        description.erase(at, prefix.size());
    int version = 0;
    // Six digits at most keep the value well inside an int. "10 / API-29" gives 1, then 10, and
    // stops at the space; "7.1.2" gives 7.
    for (size_t i = 0; i < description.size() && i < 6 && description[i] >= '0' && description[i] <= '9'; ++i)
        version = version * 10 + (description[i] - '0');
    return version;
}

// The answer of one permission request, shared with the result handler.
struct RequestState {
    std::string permission;
    // Raised before the request goes out and lowered by the result handler; the waiting routine
    // loops on it.
    bool processing = false;
    // Stays false when an answer does not name the permission, so a missing result counts as a
    // refusal.
    bool granted = false;
};

// Ends a subscription to the permission results when the routine ends or is stopped.
class ResultSubscription {
public:
    explicit ResultSubscription(std::shared_ptr<RequestState> state)
    {
        // The handler holds its own share of the state, so the state stays valid for as long as
        // the handler can be called.
        m_id = NoVoveAndroidPermissionsWrapper::Instance().OnRequestPermissionsResultEvent.Subscribe(
            [state](std::vector<std::string> names, std::vector<bool> grants) {
                for (size_t i = 0; i < names.size(); ++i) {
                    // The grants may be fewer than the names; a name without a grant counts as
                    // refused.
                    const bool flag = i < grants.size() && grants[i];
                    Engine::Debug::Log("RequestPremission: [" + names[i] + "]<->[" + state->permission +
                                       "]: " + (flag ? "True" : "False"));
                    if (names[i] == state->permission) {
                        state->granted = flag;
                        break;
                    }
                }
                // Lowered last, after granted is written, and also when no name matched. Otherwise
                // an answer about another permission would leave the routine waiting.
                state->processing = false;
            });
    }
    ~ResultSubscription()
    {
        NoVoveAndroidPermissionsWrapper::Instance().OnRequestPermissionsResultEvent.Unsubscribe(m_id);
    }
    // A copy would unsubscribe the same id a second time.
    ResultSubscription(const ResultSubscription&) = delete;
    ResultSubscription& operator=(const ResultSubscription&) = delete;

private:
    int m_id = 0;
};

} // namespace

void GameStartup::Start()
{
    // Numbers and dates are formatted and parsed the en-US way throughout the game; the classic
    // locale formats them so.
    std::locale::global(std::locale::classic());
    if (progressPanel)
        progressPanel->SetActive(false);
    StartRoutine(Startup(), "Startup");
}

void GameStartup::Update()
{
    // The back key arrives as Escape; the platform test keeps that key from quitting elsewhere.
    if (OnAndroid() && Engine::Input::GetKeyUp(Engine::KeyCode::Escape))
        Engine::Application::Quit();
}

Engine::Routine GameStartup::Startup()
{
    co_yield Engine::WaitForEndOfFrame{};
    co_yield Engine::WaitForEndOfFrame{};
    Engine::SceneManager::LoadScene(1);
}

void GameStartup::InitPermissionFlagMapping()
{
    const std::string description = Engine::Application::OperatingSystem();
    Engine::Debug::LogWarning(description);
    // Speech and the alert theme are set up from major version 4 on. A text with no leading digit,
    // such as "Windows 10", parses to 0 and skips both.
    if (AndroidMajorVersion(description) > 3) {
        AndroidBridge::InitTextToSpeech();
        AndroidBridge::SetAlertTheme(2);
    }
    // Each value is a bit in the stored refusal record. Reading and writing storage share bit 2,
    // so a refusal of one marks the other as well. A new permission with a record of its own needs
    // an unused power of two, such as 4.
    mPermissionFlagsMapping = {
        {PERMISSION_CAMERA, 1}, {PERMISSION_READ_EXTERNAL_STORAGE, 2}, {PERMISSION_WRITE_EXTERNAL_STORAGE, 2}};
}

Engine::Routine GameStartup::RequestPremission(std::string pPermission, std::string pRequestRationale,
                                               std::function<void(bool)> pEndAction)
{
    Engine::Debug::LogWarning("RequestPremission: [" + pPermission + "] " + pRequestRationale);
    auto bit = mPermissionFlagsMapping.find(pPermission);
    if (bit == mPermissionFlagsMapping.end()) {
        if (pEndAction)
            pEndAction(false);
        co_return;
    }
    const int flag = bit->second;
    auto& wrapper = NoVoveAndroidPermissionsWrapper::Instance();
    bool granted = false;
    if (wrapper.CheckSelfPermission(pPermission)) {
        granted = true;
    } else {
        // Three cases follow. If the system wants a rationale, it is shown and the request is
        // made. If the stored bit is set, the settings page is offered instead. If neither holds,
        // the request goes out with no alert before it.
        bool shouldRequest = true;
        bool explain = true;
        if (wrapper.ShouldShowRequestPermissionRationale(pPermission)) {
            Engine::Debug::Log("RequestPremission: ShouldShowRequestPermissionRationale -> true");
        } else if ((Engine::StoredSettings::GetInt(mPermissionRequestFlag, 0) & flag) != 0) {
            // A stored value of 2 marks storage alone, and 3 marks both camera and storage.
            Engine::Debug::Log("RequestPremission: already request");
            shouldRequest = false;
        } else {
            explain = false;
        }
        bool request = true;
        if (explain) {
            Engine::Debug::Log("RequestPremission: show request rationale");
            bool pressedFirst = false;
            // Capturing by reference works because the local lives in this routine's frame, which
            // stays suspended until the alert routine has finished.
            auto pressed = [&pressedFirst](bool first) { pressedFirst = first; };
            Engine::Routine alert = shouldRequest
                                        ? ShowAlert("Message", pRequestRationale, "OK", "", pressed)
                                        : ShowAlert("Message", pRequestRationale, "Settings", "Cancel", pressed);
            co_yield std::move(alert);
            // "Settings" goes on to a new request after two frame ends, while the other answer
            // quits and leaves granted false. The one-button alert matches neither branch and goes
            // straight on to the request.
            if (!shouldRequest && pressedFirst) {
                Engine::Debug::Log("RequestPremission: OpenAppSettings start");
                OpenAppSettings();
                co_yield Engine::WaitForEndOfFrame{};
                co_yield Engine::WaitForEndOfFrame{};
                Engine::Debug::Log("RequestPremission: OpenAppSettings end");
            } else if (!shouldRequest) {
                Engine::Application::Quit();
                request = false;
            }
        }
        if (request) {
            Engine::Debug::Log("RequestPremission: request start");
            auto state = std::make_shared<RequestState>();
            state->permission = pPermission;
            // Must be raised before the request is sent; raised afterwards, it could overwrite an
            // answer that had already come in, and the loop would not end.
            state->processing = true;
            {
                // Subscribing before the request means an early answer is not missed. The
                // enclosing block ends the subscription as soon as the answer is in, before the
                // result is stored and reported.
                ResultSubscription subscription(state);
                wrapper.RequestPermissions({pPermission});
                if (OnAndroid()) {
                    while (state->processing)
                        co_yield Engine::WaitForEndOfFrame{};
                    granted = state->granted;
                } else {
                    co_yield Engine::WaitForSeconds{1.0f};
                    granted = Engine::Random::Value() < 0.5f;
                }
            }
            if (!granted) {
                // Combining with OR keeps earlier refusals: a stored 1 with flag 2 becomes 3. The
                // bit is not cleared by a later grant, but a held permission is accepted before
                // the bit is read.
                Engine::StoredSettings::SetInt(mPermissionRequestFlag,
                                               Engine::StoredSettings::GetInt(mPermissionRequestFlag, 0) | flag);
                Engine::StoredSettings::Save();
            }
            Engine::Debug::Log(std::string("RequestPremission: request end -> granted: ") +
                               (granted ? "True" : "False"));
        }
    }
    if (pEndAction)
        pEndAction(granted);
}

Engine::Routine GameStartup::ShowAlert(std::string pTitle, std::string pMessage, std::string pButtonOne,
                                       std::string pButtonTwo, std::function<void(bool)> pEndAction)
{
    // Both flags are reset before the alert is shown, since its callbacks write them. A reset
    // afterwards could wipe out a quick answer.
    clickOne = false;
    processing = true;
    // The callbacks may run after the component is gone, so they test this reference before
    // touching any member.
    Engine::Ref<GameStartup> self(this);
    AndroidBridge::Alert alert{pTitle, pMessage, {pButtonOne}};
    if (!pButtonTwo.empty())
        alert.buttons.push_back(pButtonTwo);
    AndroidBridge::ShowAlert(
        std::move(alert),
        [self, pButtonOne](const std::string& button) {
            if (!self)
                return;
            // Buttons are told apart by caption alone, so the two captions of an alert must
            // differ.
            self->clickOne = button == pButtonOne;
            self->processing = false;
        },
        [self]() {
            if (!self)
                return;
            // Without a button the result is the same as for the second one, so in the settings
            // alert of RequestPremission this path quits the game too.
            self->clickOne = false;
            self->processing = false;
        });
    if (OnAndroid()) {
        while (processing)
            co_yield Engine::WaitForNextFrame{};
    } else {
        co_yield Engine::WaitForSeconds{1.0f};
        clickOne = Engine::Random::Value() < 0.5f;
        processing = false;
    }
    if (pEndAction)
        pEndAction(clickOne);
}

void GameStartup::OpenAppSettings()
{
    AndroidBridge::StartActivity(
        {AndroidBridge::ActionApplicationDetailsSettings, "package:" + Engine::Application::Identifier()});
}

Engine::Routine GameStartup::DownLoadObb(std::function<void()> OnloadFinish)
{
    Engine::Debug::LogError("start DownLoadObb");
    const int sdkLevel = AndroidBridge::SdkLevel();
    // The request runs as a separate routine with an empty callback, so the asset check below goes
    // on while the player is still deciding.
    if (sdkLevel == 23 || sdkLevel == 24)
        StartRoutine(RequestPremission(PERMISSION_WRITE_EXTERNAL_STORAGE,
                                       "Lumefold requires access to external storage in order to install and save game "
                                       "data, such as progress and preferences.",
                                       {}),
                     "RequestPremission");
    m_ObbDownloader = Platform::Native::ObbDownloader::GetDownloader();
    Show(m_ProcressText, "Checking assets...");
    if (!m_ObbDownloader) {
        Show(m_ProcressText, "Connecting server failed...");
        co_return;
    }
    Show(m_SeverState, OBBDownloadStateExcention::GetOBBDownloadStateStr(m_ObbDownloader->State()));
    // A path that is already known means there is nothing to fetch, so the callback follows after
    // one second.
    if (!m_ObbDownloader->MainObbPath().empty()) {
        co_yield Engine::WaitForSeconds{1.0f};
        if (OnloadFinish)
            OnloadFinish();
        co_return;
    }
    m_ObbDownloader->FetchObb();
    while (true) {
        co_yield Engine::WaitForSeconds{0.2f};
        const auto progress = m_ObbDownloader->Progress();
        const int state = m_ObbDownloader->State();
        Show(m_SeverState, OBBDownloadStateExcention::GetOBBDownloadStateStr(state));
        // Both counts must be positive. This rules out a division by zero and keeps "Checking
        // assets..." on screen until the first bytes are reported.
        if (progress.overallTotal > 0 && progress.overallProgress > 0) {
            Show(m_ProcressText,
                 "Downloading assets : " + HumanReadableFilesize(static_cast<float>(progress.overallProgress)) + " / " +
                     HumanReadableFilesize(static_cast<float>(progress.overallTotal)));
            // Converting before the division keeps the fraction: 50 of 200 bytes fills 0.25 of the
            // image.
            if (m_ProcressImage)
                m_ProcressImage->SetFillAmount(static_cast<float>(static_cast<double>(progress.overallProgress) /
                                                                  static_cast<double>(progress.overallTotal)));
            // Either condition alone keeps the loop polling; the callback runs when the path is
            // known and the download reports itself finished.
            if (!m_ObbDownloader->MainObbPath().empty() && m_ObbDownloader->IsFinished()) {
                Show(m_ProcressText, "Extracting files...");
                co_yield Engine::WaitForSeconds{1.0f};
                if (OnloadFinish)
                    OnloadFinish();
                co_return;
            }
        }
        // Checked on every poll, so the resume is asked for again about every 0.2 seconds while
        // the state stays between 8 and 11.
        if (IsNetworkPause(state))
            ResumeDownLoad();
    }
}

void GameStartup::ResumeDownLoad()
{
    // The downloader is null until DownLoadObb has obtained one, and a call before that does
    // nothing.
    if (m_ObbDownloader)
        m_ObbDownloader->ResumeDownload(true);
}

std::string GameStartup::HumanReadableFilesize(float size)
{
    static constexpr std::array<const char*, 6> units = {"B", "KB", "MB", "GB", "TB", "PB"};
    // Infinity and NaN come out as "0B"; infinity would otherwise stay infinite through every
    // division.
    if (!std::isfinite(size))
        return std::string("0") + units[0];
    double value = size;
    size_t unit = 0;
    // 1500 becomes 1.5 and prints as "2KB"; 2500 becomes 2.5 and also prints as "2KB", the even
    // neighbour. The unit stops at PB, so anything larger just shows a larger number, such as
    // "5000PB".
    while (value >= 1000 && unit + 1 < units.size()) {
        value /= 1000;
        ++unit;
    }
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(value);
    // The longest text comes from the lowest negative float, which is never scaled down: a sign,
    // 39 digits and the terminator take 41 characters.
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", rounded);
    return std::string(text) + units[unit];
}

} // namespace Game
