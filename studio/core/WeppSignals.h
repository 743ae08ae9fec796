#pragma once

// The studio's shared signals: the scene switch's progress, the popups' show and close (with the
// popup's key) and the call to close every popup, and the button click and trigger-click, with the
// button identity they carry. A clicked button is seen through IWeppUIButton, so that scenes can branch
// on its id or key without knowing the button class.

#include "platform/ioc/Signal.h"
#include "studio/core/WeppIds.h"
#include "studio/core/WeppProperties.h"

#include <string>

namespace Quorvane {

// The scene being entered.
class WeppSceneLoadingStartSignal : public Platform::Ioc::Signal<Game::WeppSceneID> {};
class WeppSceneLoadingFinishSignal : public Platform::Ioc::Signal<> {};
// Whether the entered scene's set-up is finished.
class WeppSceneInitFinishSignal : public Platform::Ioc::Signal<bool> {};

// The popup's key.
class WeppPopupShowSignal : public Platform::Ioc::Signal<std::string> {};
class WeppPopupClosedSignal : public Platform::Ioc::Signal<std::string> {};
class WeppRemovePopupSignal : public Platform::Ioc::Signal<> {};

// A button's identity: an id of the game's common buttons, or a free text key.
class WeppUIButtonIDProperty : public WeppAlternativeProperty<Game::WeppUIButtonID, std::string> {
public:
    WeppUIButtonIDProperty() : WeppAlternativeProperty(Game::WeppUIButtonID::None) {}
    explicit WeppUIButtonIDProperty(Game::WeppUIButtonID id) : WeppAlternativeProperty(id) {}
    explicit WeppUIButtonIDProperty(std::string key) : WeppAlternativeProperty(std::move(key)) {}
};

// A button's tap sound: an audio id, or a sound name.
class WeppUIButtonAudioProperty : public WeppAlternativeProperty<Game::WeppAudioID, std::string> {
public:
    WeppUIButtonAudioProperty() : WeppAlternativeProperty(Game::WeppAudioID::Button_Click_01) {}
    explicit WeppUIButtonAudioProperty(Game::WeppAudioID id) : WeppAlternativeProperty(id) {}
    explicit WeppUIButtonAudioProperty(std::string name) : WeppAlternativeProperty(std::move(name)) {}
};

class IWeppUIButton {
public:
    virtual ~IWeppUIButton() = default;
    virtual bool UseButtonID() const = 0;
    // None in the key form.
    virtual Game::WeppUIButtonID ButtonID() const = 0;
    // Empty in the id form.
    virtual std::string ButtonKey() const = 0;
};

class WeppUIButtonClickSignal : public Platform::Ioc::Signal<IWeppUIButton*> {};
// Clicks every button with that id or key.
class WeppUIButtonTriggerClickSignal : public Platform::Ioc::Signal<WeppUIButtonIDProperty> {};

} // namespace Quorvane

namespace Quorvane {

// Tells every view that shows a rewarded-video lock to re-read the ads control's readiness and its
// own unlock state. One instance in the game-level context.
class UpdateRvStatusSignal : public Platform::Ioc::Signal<> {};

// Game-wide signals that live from their first use to the end of the application; listeners that
// belong to a scene remove themselves when the scene's view removes its listeners.
class WeppSignals {
public:
    // Closes every open story dialog.
    static inline Platform::Ioc::Signal<> WeppCloseAllStoryDialog;
    // The cupid level rose.
    static inline Platform::Ioc::Signal<> cupidLevelUpSignal;
};

} // namespace Quorvane
