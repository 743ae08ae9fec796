/*
 * Registers four event views with the engine and fills them from the event service. The two banner
 * views take the first entries of the event lists, then start routines that ask the image service
 * for a web request, wait for the transfer and put the picture into a raw image. The name entry
 * takes the first open event and, on a click, stores the name and registers the player; the
 * extended view only logs the event state. Where a view overrides Awake, that has to run before
 * Start, because Start reads the lists Awake filled.
 */
#include "online/views/EventViews.h"

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UIEvent.h"
#include "engine/web/WebRequest.h"

namespace Vostrel::Views {
namespace {

// The strings given to Field and Register are the names by which the scene reaches these members,
// so a changed string has to change in the scene as well.
const Engine::TypeRegistrar<EventAvailableView, Engine::Component>
    s_available("EventAvailableView", [](Engine::TypeBuilder<EventAvailableView>& t) {
        t.Field("bannerImage", &EventAvailableView::bannerImage).Field("prizeImage", &EventAvailableView::prizeImage);
        Engine::UIEventMethods::Register("RegisterToEvent", &EventAvailableView::RegisterToEvent);
    });
const Engine::TypeRegistrar<EventCurentView, Engine::Component>
    s_current("EventCurentView", [](Engine::TypeBuilder<EventCurentView>& t) {
        t.Field("bannerImage", &EventCurentView::bannerImage);
        Engine::UIEventMethods::Register("Go", &EventCurentView::Go);
    });
const Engine::TypeRegistrar<EventPlayerNameView, Engine::Component>
    s_playerName("EventPlayerNameView", [](Engine::TypeBuilder<EventPlayerNameView>& t) {
        t.Field("nameTextInput", &EventPlayerNameView::nameTextInput);
        Engine::UIEventMethods::Register("OnClick", &EventPlayerNameView::OnClick);
    });
const Engine::TypeRegistrar<EventExtendedView, Engine::Component> s_extended("EventExtendedView", [](auto&) {
    Engine::UIEventMethods::Register("CheckEvents", &EventExtendedView::CheckEvents);
});

// The picture a finished transfer brought, into the raw image, if both are there.
void PutPicture(const Engine::WebRequest& www, const Engine::Ref<Engine::RawImage>& image)
{
    // A null texture means the transfer brought no usable picture; the image then keeps what it
    // showed before.
    std::shared_ptr<Engine::Texture2D> texture = RemoteImageService::TextureOf(www);
    if (texture && image)
        image->SetTexture(std::move(texture));
}

void WarnWithoutEvent(const std::string& view, const char* expected)
{
    Engine::Debug::LogWarning(view + " - started without " + expected + "; the screen is left as it is");
}

} // namespace

void EventAvailableView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(eventSystemService)(eventConfigModel)(remoteImageService);
}

void EventAvailableView::Start()
{
    MainView::Start();
    if (!eventSystemService || !eventConfigModel)
        return;
    const std::vector<EventConfigData> available = eventSystemService->GetAvailableEvents();
    if (available.empty()) {
        WarnWithoutEvent("EventAvailableView", "an open event");
        return;
    }
    // Copied into the member, since the local list ends with this call.
    eventData = available.front();
    const std::vector<AssetData> assets = eventConfigModel->GetAssets(eventData.id);
    // Assets go by position: the first is the banner, the second the prize. With one asset only
    // the banner routine starts; a third would not be looked at here.
    if (!assets.empty())
        StartRoutine(SetBanner(assets[0], bannerImage));
    if (assets.size() > 1)
        StartRoutine(SetBanner(assets[1], prizeImage));
}

// Both parameters are taken by value because the routine outlives the call that starts it: Start's
// local asset list is gone by the time the transfer ends, and a reference into it would dangle.
Engine::Routine EventAvailableView::SetBanner(AssetData asset, Engine::Ref<Engine::RawImage> image)
{
    if (!remoteImageService)
        co_return;
    std::shared_ptr<Engine::WebRequest> www = remoteImageService->LoadRemoteImage(asset);
    if (!www)
        co_return;
    // The routine's frame holds the request through the wait, so it still exists when PutPicture
    // reads the result.
    std::shared_ptr<Engine::AsyncOperation> sending = www->SendWebRequest();
    co_yield sending;
    PutPicture(*www, image);
}

void EventCurentView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(eventSystemService)(remoteImageService);
}

void EventCurentView::Awake()
{
    MainView::Awake();
    if (!eventSystemService)
        return;
    currentEventData = eventSystemService->GetCurrentEvents();
    availableEventData = eventSystemService->GetAvailableEvents();
}

void EventCurentView::Start()
{
    MainView::Start();
    // Both lists must have an entry: the current event gives Go its id, the open one gives the
    // banner its id. With one current event and no open one this still ends in the warning, and
    // m_hasEvents stays false.
    if (currentEventData.empty() || availableEventData.empty()) {
        WarnWithoutEvent("EventCurentView", "a current event");
        return;
    }
    m_hasEvents = true;
    _currentEventData = currentEventData.front();
    _availableEventData = availableEventData.front();
    StartRoutine(SetBannerForEvent());
}

Engine::Routine EventCurentView::SetBannerForEvent()
{
    if (!remoteImageService || !eventSystemService || !eventSystemService->eventConfigModel)
        co_return;
    const std::vector<AssetData> assets = eventSystemService->eventConfigModel->GetAssets(_availableEventData.id);
    if (assets.empty())
        co_return;
    // The cached request is looked up by the asset's value alone, where EventAvailableView hands
    // over the whole asset. Without a request the banner keeps the scene's picture.
    std::shared_ptr<Engine::WebRequest> www = remoteImageService->getCachedWWW(assets.front().value);
    if (!www)
        co_return;
    std::shared_ptr<Engine::AsyncOperation> sending = www->SendWebRequest();
    co_yield sending;
    PutPicture(*www, bannerImage);
}

void EventCurentView::Go()
{
    // Start sets the flag together with _currentEventData, so the id is read only after a real
    // event was copied in.
    if (m_hasEvents && eventSystemService && eventSystemService->eventConfigModel)
        eventSystemService->eventConfigModel->GetLevels(_currentEventData.id);
}

void EventPlayerNameView::DeclareInjections(Platform::Ioc::Injections& in)
{
    MainView::DeclareInjections(in);
    in(eventSystemService)(networkCheck)(socialStateModel);
}

void EventPlayerNameView::Awake()
{
    MainView::Awake();
    if (eventSystemService)
        availableEventData = eventSystemService->GetAvailableEvents();
}

void EventPlayerNameView::Start()
{
    MainView::Start();
    if (availableEventData.empty())
        WarnWithoutEvent("EventPlayerNameView", "an open event");
    else
        _availableEventData = availableEventData.front();
}

bool EventPlayerNameView::IsAcceptableName(std::string_view name)
{
    if (name.empty() || name == " ")
        return false;
    // Characters, not bytes: the continuation bytes of UTF-8 do not count.
    size_t characters = 0;
    // A continuation byte has 10 as its top two bits, so masking it with 0xC0 leaves 0x80. The two
    // bytes of "é", 0xC3 and 0xA9, give 0xC0 and 0x80: the first counts, the second does not,
    // which makes one character.
    for (const char byte : name)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++characters;
    // The limit itself is excluded: 99 characters pass, 100 are refused.
    return characters < NameLengthLimit;
}

void EventPlayerNameView::OnClick()
{
    const Engine::InputField* input = nameTextInput.Get();
    if (!input || !networkCheck || !socialStateModel || !eventSystemService)
        return;
    const std::string name = input->GetText();
    if (!networkCheck->HasInternetConnection() || !IsAcceptableName(name))
        return;
    // An empty id is the sign that Start found no open event. The test comes before the name is
    // stored, so without an event neither the name nor a registration goes out.
    if (_availableEventData.id.empty()) {
        WarnWithoutEvent("EventPlayerNameView", "an open event");
        return;
    }
    socialStateModel->SetPlayerName(name);
    // The registration's answer reaches the event rows; the view does not wait for it.
    eventSystemService->RegisterToEvent(_availableEventData.id);
}

void EventExtendedView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(eventSystemService);
}

void EventExtendedView::CheckEvents()
{
    if (!eventSystemService)
        return;
    // There is no default case, so a value added to EventDispatch would pass through without a log
    // line until it gets a case of its own.
    switch (eventSystemService->CheckEventState()) {
    case EventDispatch::noInternet:
        Engine::Debug::LogWarning("EventExtendedView No Internet Available");
        return;
    case EventDispatch::showCurrent:
        Engine::Debug::LogWarning("EventExtendedView Show Current Available");
        return;
    case EventDispatch::showAvailable:
        Engine::Debug::LogWarning("EventExtendedView Show Available events");
        return;
    case EventDispatch::noEvents:
        Engine::Debug::LogWarning("EventExtendedView No Events Available");
        return;
    case EventDispatch::requestFailed:
        Engine::Debug::LogWarning("EventExtendedView Request to server failed");
        return;
    }
}

} // namespace Vostrel::Views
