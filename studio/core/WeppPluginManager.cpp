/*
 * Runs a modal alert as a frame-by-frame routine, with a few device-dependent helpers beside it.
 * AlertRoutine resets the result flags, lets OpenAlert connect the click listener and push the
 * view, then polls once per frame. A tap passes through clickEvent to a delayed routine that
 * writes clickOne and clears processing, which ends the polling. EndAlert drops the listener and
 * closes the modal; the routine, a newly opened alert and unregistering all go through it.
 */
#include "studio/core/WeppPluginManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/scenes/AppModalHandle.h"
#include "platform/native/AndroidBridge.h"
#include "publishing/sdk/QvPOpenURL.h"
#include "studio/core/GameUIAlertViewContentAdjuster.h"
#include "studio/core/WeppLanguageSetting.h"
#include "studio/core/WeppRoot.h"

#include <algorithm>

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppPluginManager, Engine::Component> s_type("WeppPluginManager");

bool IsAndroid() { return Engine::Application::Platform() == Engine::RuntimePlatform::Android; }

// Whether the device model contains one of the entries.
bool Listed(const std::vector<std::string>& entries)
{
    // Case-sensitive substring search: the entry "KFJW" covers any model name that contains it. An
    // empty list matches nothing, while an empty entry would match every device.
    const std::string model = Engine::Application::DeviceModel();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& entry) { return model.find(entry) != std::string::npos; });
}

// An axis that Android mirrors by default and the listed devices keep, and the other way round
// elsewhere.
float AndroidMirrored(const std::vector<std::string>& entries)
{
    const bool listed = Listed(entries);
    // The axis is kept when both conditions agree. Android with a listed model gives true == true,
    // so 1; Android with another model gives -1; elsewhere a listed model gives -1 and an unlisted
    // one 1.
    return IsAndroid() == listed ? 1.0f : -1.0f;
}

float MirroredWhenListed(const std::vector<std::string>& entries) { return Listed(entries) ? -1.0f : 1.0f; }

} // namespace

void WeppPluginManager::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(requestGeneralLocalNotificationSignal)(modalityManager);
}

void WeppPluginManager::OnRegister()
{
    GameView::OnRegister();
    // Assigned, not appended, so registering again restores these entries and discards changes
    // made to the lists in between.
    listFrontCamScaleXReverseDevices = {"Amazon KF", "KFJW"};
    listFrontCamScaleYReverseDevices = {"Amazon KF", "KFJW"};
    listBackCamScaleXReverseDevices = {"Amazon KF", "Nexus 5X"};
    listBackCamScaleYReverseDevices = {"Amazon KF", "Nexus 5X"};
    WeppLanguageSetting::LoadLanguage();
}

void WeppPluginManager::OnUnRegister()
{
    // The click listener captures the raw this pointer, so it must not stay connected after the
    // manager is unregistered. A routine still polling then finds no handle and ends.
    EndAlert();
    GameView::OnUnRegister();
}

void WeppPluginManager::ShowURL(const std::string& url)
{
    if (IsAndroid())
        Vostrel::Publishing::QvPOpenURL::Open(url);
}

float WeppPluginManager::FrontCamScaleXReverse() const { return AndroidMirrored(listFrontCamScaleXReverseDevices); }
float WeppPluginManager::FrontCamScaleYReverse() const { return MirroredWhenListed(listFrontCamScaleYReverseDevices); }
float WeppPluginManager::BackCamScaleXReverse() const { return MirroredWhenListed(listBackCamScaleXReverseDevices); }
float WeppPluginManager::BackCamScaleYReverse() const { return AndroidMirrored(listBackCamScaleYReverseDevices); }

Engine::Routine WeppPluginManager::RequestPermission(std::string pPermission, std::string pRequestRationale,
                                                     EndAction pEndAction)
{
    return PermissionRoutine(std::move(pPermission), std::move(pRequestRationale), std::move(pEndAction));
}

Engine::Routine WeppPluginManager::PermissionRoutine(std::string permission, std::string rationale, EndAction endAction)
{
    Engine::Debug::Log("RequestPermission: [" + permission + "] " + rationale);
    co_yield Engine::WaitForEndOfFrame{};
    if (endAction)
        endAction(false);
}

Engine::Routine WeppPluginManager::ShowAlert(std::string pTitle, std::string pMessage, std::string pButtonOne,
                                             std::string pButtonTwo, EndAction pEndAction)
{
    return AlertRoutine(Engine::Ref<WeppPluginManager>(this), std::move(pTitle), std::move(pMessage),
                        std::move(pButtonOne), std::move(pButtonTwo), std::move(pEndAction));
}

// The manager may be destroyed between two frames, so the static routine holds a Ref and tests it
// after each yield before touching a member. The texts are taken by value because the coroutine
// outlives the caller's arguments.
Engine::Routine WeppPluginManager::AlertRoutine(Engine::Ref<WeppPluginManager> self, std::string title,
                                                std::string message, std::string buttonOne, std::string buttonTwo,
                                                EndAction endAction)
{
    if (!self)
        co_return;
    // Must be false before opening: a path that ends without a tap reports this value to
    // endAction.
    self->clickOne = false;
    self->processing = true;
    // An alert that cannot be shown cannot be answered: it ends at once, as if refused.
    if (self->OpenAlert(title, message, buttonOne, buttonTwo)) {
        // An alert closed from outside (all modals closed at once) ends unanswered too.
        while (self && self->processing && self->m_alertHandle && self->m_alertHandle->GetAppModalView())
            co_yield Engine::WaitForNextFrame{};
        if (!self)
            co_return;
    }
    // Also cleans up after a failed OpenAlert, which can return with the listener connected and
    // the handle set. Closing comes before endAction; in the reverse order, an alert opened by the
    // callback would be closed here.
    self->EndAlert();
    const bool chosen = self->clickOne;
    if (endAction)
        endAction(chosen);
}

bool WeppPluginManager::OpenAlert(const std::string& title, const std::string& message, const std::string& buttonOne,
                                  const std::string& buttonTwo)
{
    auto clickSignal = WeppRoot::GetInstance<WeppUIButtonClickSignal>();
    if (!clickSignal || !modalityManager) {
        Engine::Debug::LogError("WeppPluginManager->ShowAlert: no button click signal or modal stack; the alert "
                                "is not shown and ends unanswered");
        return false;
    }
    // The manager has one handle and one connection, so an alert still open is closed first. After
    // the assignments below, this call would tear down the new alert instead.
    EndAlert();
    m_clickConnection = clickSignal->AddListener(*this, [this](IWeppUIButton* button) { clickEvent(button); });
    m_alertHandle = std::make_shared<Vostrel::AppModalHandle>(AlertViewPath, Vostrel::IModalMaskType::NonMasked);
    modalityManager->Add(m_alertHandle, true, false);
    Vostrel::AppModalView* view = m_alertHandle->GetAppModalView();
    if (!view) {
        Engine::Debug::LogError(std::string("WeppPluginManager->ShowAlert: the alert [") + AlertViewPath +
                                "] did not open; it ends unanswered");
        return false;
    }
    if (auto* adjuster = view->GetSceneObject()->GetComponentInChildren<GameUIAlertViewContentAdjuster>(true))
        adjuster->UpdateContent(title, message, buttonOne, buttonTwo);
    else
        Engine::Debug::LogWarning(std::string("WeppPluginManager->ShowAlert: the alert [") + AlertViewPath +
                                  "] has no GameUIAlertViewContentAdjuster; its texts stay as they are");
    return true;
}

void WeppPluginManager::clickEvent(IWeppUIButton* button)
{
    if (!button || button->UseButtonID())
        return;
    // Only the alert's own buttons answer it: other key buttons on the canvas are not its choice.
    auto* component = dynamic_cast<Engine::Component*>(button);
    Vostrel::AppModalView* view = m_alertHandle ? m_alertHandle->GetAppModalView() : nullptr;
    if (!component || !view || !component->GetTransform().IsChildOf(view->GetTransform()))
        return;
    // The first tap decides; the alert hears no further taps.
    m_clickConnection.Disconnect();
    // The key is copied into the routine now, because the button may be gone with its view when
    // the delay ends.
    StartRoutine(waitForTimeClickEvent(Engine::Ref<WeppPluginManager>(this), button->ButtonKey()),
                 "waitForTimeClickEvent");
}

Engine::Routine WeppPluginManager::waitForTimeClickEvent(Engine::Ref<WeppPluginManager> self, std::string key)
{
    co_yield Engine::WaitForSeconds{AlertClickDelay};
    if (!self)
        co_return;
    // Any key other than the first button's gives false, as "ShowAlertViewTwo" does.
    self->clickOne = key == AlertButtonOneKey;
    self->processing = false;
}

void WeppPluginManager::EndAlert()
{
    m_clickConnection.Disconnect();
    // The member is cleared before Close runs, so a nested call finds null and does not close the
    // modal twice.
    if (auto handle = std::exchange(m_alertHandle, nullptr))
        handle->Close();
}

void WeppPluginManager::OpenAppSettings()
{
    if (!IsAndroid())
        return;
    using Platform::Native::AndroidBridge;
    // Android reads the package: URI to choose whose details page to show.
    AndroidBridge::StartActivity(
        {AndroidBridge::ActionApplicationDetailsSettings, "package:" + AndroidBridge::PackageName()});
}

void WeppPluginManager::OnApplicationPause(bool paused)
{
    if (paused)
        RequestNotifications();
}

void WeppPluginManager::OnApplicationQuit() { RequestNotifications(); }

void WeppPluginManager::RequestNotifications()
{
    if (requestGeneralLocalNotificationSignal)
        requestGeneralLocalNotificationSignal->Dispatch();
}

} // namespace Quorvane
