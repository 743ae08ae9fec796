#pragma once

// The event screens: the open event with its banner and prize pictures, the current event's
// banner, the name entry that registers the player to the open event, and the check that tells
// which event screen fits. Each reads the event lists once, when it is made and when it starts.
// Without the event it expects (an open one, or a current one) a screen logs a warning and
// stays as the scene set it.

#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/data/SocialStateModel.h"
#include "framework/kernel/GameView.h"
#include "online/liveops/EventSystemService.h"
#include "online/liveops/RemoteImageService.h"
#include "online/sync/NetworkCheck.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel::Views {

class EventAvailableView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;

    // Puts the asset's picture into the raw image once it arrives; a picture that does not
    // arrive leaves the image as it was.
    Engine::Routine SetBanner(AssetData asset, Engine::Ref<Engine::RawImage> image);
    // Registration goes through the name entry; this does nothing.
    void RegisterToEvent() {}

    // Set in the scene.
    Engine::Ref<Engine::RawImage> bannerImage;
    Engine::Ref<Engine::RawImage> prizeImage;

    EventConfigData eventData;

    // Injected.
    std::shared_ptr<EventSystemService> eventSystemService;
    std::shared_ptr<EventConfigModel> eventConfigModel;
    std::shared_ptr<RemoteImageService> remoteImageService;
};

class EventCurentView : public MainView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Awake() override;
    void Start() override;

    // The open event's first asset, whose value is the picture's address, into the banner.
    Engine::Routine SetBannerForEvent();
    // Reads the current event's levels; what it starts with them is still open.
    void Go();

    // Set in the scene.
    Engine::Ref<Engine::RawImage> bannerImage;

    std::vector<EventStateData> currentEventData;
    std::vector<EventConfigData> availableEventData;
    EventStateData _currentEventData;
    EventConfigData _availableEventData;

    // Injected.
    std::shared_ptr<EventSystemService> eventSystemService;
    std::shared_ptr<RemoteImageService> remoteImageService;

private:
    bool m_hasEvents = false;
};

class EventPlayerNameView : public MainView {
public:
    // Names of this many characters or more are refused.
    static constexpr size_t NameLengthLimit = 100;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Awake() override;
    void Start() override;

    // The confirm button: with a connection and an acceptable name, stores the name and
    // registers the player to the open event; otherwise nothing.
    void OnClick();
    // Not empty, not a single space and shorter than the limit, in characters.
    static bool IsAcceptableName(std::string_view name);

    // Set in the scene.
    Engine::Ref<Engine::InputField> nameTextInput;

    std::vector<EventConfigData> availableEventData;
    EventConfigData _availableEventData;

    // Injected.
    std::shared_ptr<EventSystemService> eventSystemService;
    std::shared_ptr<Server::NetworkCheck> networkCheck;
    std::shared_ptr<SocialStateModel> socialStateModel;
};

class EventExtendedView : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // Logs which event screen fits.
    void CheckEvents();

    // Injected.
    std::shared_ptr<EventSystemService> eventSystemService;
};

} // namespace Vostrel::Views
