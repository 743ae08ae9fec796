#pragma once

// The studio's one button: press feedback (tap sound, a short scale tween, an optional press
// sprite), no input while the main controller has touch off, and a click reported through the
// shared WeppUIButtonClickSignal (then OnClickEvent). Screens listen to the one click signal and
// branch on the button's id or key; WeppUIButtonTriggerClickSignal clicks every button with a
// given id or key. WeppUIBasicModule binds both signals.
//
// In scene and template files a button names its identity with "buttonId" (a common button id)
// or "buttonKey" (a text key, which wins when set), its tap sound with "clickAudioId" or
// "clickAudioName", and "pressScale" (0 for no scale feedback).

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "framework/core/Event.h"
#include "framework/kernel/GameView.h"
#include "studio/core/WeppModuleBase.h"
#include "studio/core/WeppSignals.h"

#include <memory>
#include <string>

namespace Quorvane {

class WeppUINormalButton : public Vostrel::GameView,
                           public IWeppUIButton,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IPointerClickHandler {
public:
    enum class AudioPlayType : int32_t { PressDown = 0, Click = 1 };

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Awake() override;
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    virtual bool IsTouchEnabled() const;
    virtual void OnButtonPress(bool press);
    virtual void SwitchSpriteOnPress(bool press);
    virtual void OnClick();
    // Clicks like a pointer click: touch on and handleClick required.
    void OnButtonClick();
    void PlayTapSound();

    bool UseButtonID() const override { return buttonId && buttonId->FirstUsed(); }
    // Only makes a default id property when there is none.
    void SetUseButtonID(bool);
    Game::WeppUIButtonID ButtonID() const override { return buttonId ? buttonId->First() : Game::WeppUIButtonID::None; }
    void SetButtonID(Game::WeppUIButtonID id);
    std::string ButtonKey() const override { return buttonId ? buttonId->Second() : std::string(); }
    void SetButtonKey(const std::string& key);

    Engine::Image* MainImage() const { return m_MainImage.Get(); }

    // The stored button fields, for the registration of a derived button type.
    template <class T> static void DescribeButtonFields(Engine::TypeBuilder<T>& t)
    {
        using B = WeppUINormalButton;
        t.Field("buttonId", static_cast<int32_t T::*>(&B::m_StoredButtonId))
            .Field("buttonKey", static_cast<std::string T::*>(&B::m_StoredButtonKey))
            .Field("pressScale", static_cast<float T::*>(&B::m_StoredPressScale))
            .Field("handleClick", static_cast<bool T::*>(&B::handleClick))
            .Field("clickAudioId", static_cast<int32_t T::*>(&B::m_StoredClickAudioId))
            .Field("clickAudioName", static_cast<std::string T::*>(&B::m_StoredClickAudioName))
            .Field("audioPlayType", static_cast<AudioPlayType T::*>(&B::audioPlayType));
    }

    std::unique_ptr<WeppUIButtonIDProperty> buttonId;
    WeppOptionalFloatProperty pressScale{1.1f};
    WeppOptionalSpriteProperty pressSprite;
    bool handleClick = true;
    WeppUIButtonAudioProperty clickAudio;
    AudioPlayType audioPlayType = AudioPlayType::PressDown;
    std::shared_ptr<WeppUIButtonClickSignal> uiButtonClickSignal;
    std::shared_ptr<WeppUIButtonTriggerClickSignal> uiButtonTriggerClickSignal;
    Vostrel::Event<WeppUINormalButton*> OnClickEvent;

    // As stored in scene files; read into the properties when the button wakes.
    int32_t m_StoredButtonId = 0;
    std::string m_StoredButtonKey;
    float m_StoredPressScale = 1.1f;
    int32_t m_StoredClickAudioId = static_cast<int32_t>(Game::WeppAudioID::Button_Click_01);
    std::string m_StoredClickAudioName;

protected:
    Engine::Ref<Engine::Image> m_MainImage;
    std::shared_ptr<Engine::Sprite> m_OriginalSprite;
    // The rest scale the press feedback scales from (the scale the button woke with).
    Engine::Vector3 m_OriginalScale{1, 1, 1};

private:
    void OnTriggerClick(WeppUIButtonIDProperty property);

    int64_t m_UniqueId = 2147483647;
    Platform::Ioc::Connection m_triggerConnection;
};

// A button with a selected state: a selection object shown while selected, the main image hidden
// then (when asked), and its own press sprite while selected.
class WeppUISelectableButton : public WeppUINormalButton {
public:
    void OnRegister() override;
    void SwitchSpriteOnPress(bool press) override;

    bool IsSelected() const { return m_IsSelected; }
    void SetIsSelected(bool selected);

    bool m_IsSelected = false;
    bool m_HideMainOnSelected = true;
    Engine::Ref<Engine::SceneObject> m_SelectGo;
    WeppOptionalSpriteProperty selectPressSprite;
    Engine::Ref<Engine::Image> m_SelectImage;

private:
    std::shared_ptr<Engine::Sprite> m_OriginSelectSprite;
};

// Binds the button signals as single shared instances.
class WeppUIBasicModule : public WeppModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
};

} // namespace Quorvane
