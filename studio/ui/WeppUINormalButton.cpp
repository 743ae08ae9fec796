/*
 * Turns pointer events and the trigger signal into press feedback and clicks. Awake converts the
 * stored fields into properties, and OnRegister records the rest scale and sprite that a release
 * goes back to. Pointer presses pass through OnButtonPress and pointer clicks through
 * OnButtonClick, which checks touch before OnClick; the trigger signal reaches OnClick by matching
 * the button's identity. The selectable button builds on these steps to swap what is shown, and
 * the module binds the signals.
 */
#include "studio/ui/WeppUINormalButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppMainController.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<WeppUINormalButton, Engine::Component, IWeppUIButton>
    s_button("WeppUINormalButton", [](Engine::TypeBuilder<WeppUINormalButton>& t) {
        t.Field("buttonId", &WeppUINormalButton::m_StoredButtonId)
            .Field("buttonKey", &WeppUINormalButton::m_StoredButtonKey)
            .Field("pressScale", &WeppUINormalButton::m_StoredPressScale)
            .Field("handleClick", &WeppUINormalButton::handleClick)
            .Field("clickAudioId", &WeppUINormalButton::m_StoredClickAudioId)
            .Field("clickAudioName", &WeppUINormalButton::m_StoredClickAudioName)
            .Field("audioPlayType", &WeppUINormalButton::audioPlayType);
    });
const Engine::TypeRegistrar<WeppUISelectableButton, Engine::Component, IWeppUIButton>
    s_selectable("WeppUISelectableButton", [](Engine::TypeBuilder<WeppUISelectableButton>& t) {
        using S = WeppUISelectableButton;
        // A pointer to an inherited member has the base class's type, so it is cast to a member of
        // the derived class for this builder.
        t.Field("buttonId", static_cast<int32_t S::*>(&S::m_StoredButtonId))
            .Field("buttonKey", static_cast<std::string S::*>(&S::m_StoredButtonKey))
            .Field("m_IsSelected", &WeppUISelectableButton::m_IsSelected)
            .Field("m_HideMainOnSelected", &WeppUISelectableButton::m_HideMainOnSelected)
            .Field("m_SelectGo", &WeppUISelectableButton::m_SelectGo);
    });
const Engine::TypeRegistrar<WeppUIBasicModule, Engine::Component, WeppModuleBase> s_module("WeppUIBasicModule");

constexpr float PressTweenTime = 0.15f;

} // namespace

void WeppUINormalButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(uiButtonClickSignal)(uiButtonTriggerClickSignal);
}

void WeppUINormalButton::Awake()
{
    // An identity given by code before waking is kept. Otherwise the key comes first, and with
    // neither the property stays null, so no trigger signal matches this button until one is set.
    if (!buttonId) {
        if (!m_StoredButtonKey.empty())
            buttonId = std::make_unique<WeppUIButtonIDProperty>(m_StoredButtonKey);
        else if (m_StoredButtonId != 0)
            buttonId = std::make_unique<WeppUIButtonIDProperty>(static_cast<Game::WeppUIButtonID>(m_StoredButtonId));
    }
    // Unlike the id, pressScale and clickAudio are replaced here whatever they held; a value meant
    // to last through waking goes into the stored fields.
    pressScale = m_StoredPressScale > 0 ? WeppOptionalFloatProperty(m_StoredPressScale) : WeppOptionalFloatProperty();
    clickAudio = m_StoredClickAudioName.empty()
                     ? WeppUIButtonAudioProperty(static_cast<Game::WeppAudioID>(m_StoredClickAudioId))
                     : WeppUIButtonAudioProperty(m_StoredClickAudioName);
    GameView::Awake();
}

void WeppUINormalButton::OnRegister()
{
    GameView::OnRegister();
    m_OriginalScale = GetTransform().LocalScale();
    if (!m_MainImage)
        m_MainImage = GetSceneObject()->GetComponentInChildren<Engine::Image>(true);
    m_OriginalSprite = m_MainImage ? m_MainImage->GetSprite() : nullptr;
}

void WeppUINormalButton::AddListeners()
{
    GameView::AddListeners();
    if (uiButtonTriggerClickSignal)
        m_triggerConnection = uiButtonTriggerClickSignal->AddListener(
            *this, [this](WeppUIButtonIDProperty property) { OnTriggerClick(std::move(property)); });
}

void WeppUINormalButton::RemoveListeners()
{
    m_triggerConnection.Disconnect();
    GameView::RemoveListeners();
}

void WeppUINormalButton::OnPointerDown(Engine::PointerEventData&) { OnButtonPress(true); }

void WeppUINormalButton::OnPointerUp(Engine::PointerEventData&) { OnButtonPress(false); }

void WeppUINormalButton::OnPointerClick(Engine::PointerEventData&) { OnButtonClick(); }

void WeppUINormalButton::OnButtonClick()
{
    if (IsTouchEnabled() && handleClick)
        OnClick();
}

bool WeppUINormalButton::IsTouchEnabled() const
{
    WeppMainController* controller = WeppMainController::Instance();
    return !controller || controller->TouchEnable();
}

void WeppUINormalButton::OnButtonPress(bool press)
{
    // A release always goes on, so a button pressed before touch went off returns to rest.
    if (press && !IsTouchEnabled())
        return;
    if (press && audioPlayType == AudioPlayType::PressDown)
        PlayTapSound();
    if (pressScale.Used()) {
        // The target is taken from the rest scale, not the current one, so quick presses do not
        // add up: with rest scale 1 and pressScale 1.1 each press aims for 1.1, never 1.21.
        const Engine::Vector3 target = press ? m_OriginalScale * pressScale.Value() : m_OriginalScale;
        // The starting value of m_UniqueId means no tween has run yet. The earlier tween is
        // cancelled first, or the press and release tweens could both write the scale.
        if (m_UniqueId != 2147483647)
            Platform::Tween::Cancel(m_UniqueId, false);
        m_UniqueId = Platform::Tween::Scale(GetSceneObject(), target, PressTweenTime).SetIgnoreTimeScale(true).Id();
    }
    if (pressSprite.Used())
        SwitchSpriteOnPress(press);
}

void WeppUINormalButton::SwitchSpriteOnPress(bool press)
{
    if (m_MainImage)
        m_MainImage->SetSprite(press ? pressSprite.Value() : m_OriginalSprite);
}

void WeppUINormalButton::OnClick()
{
    if (audioPlayType == AudioPlayType::Click)
        PlayTapSound();
    // The signal goes out before the button's own event, so shared listeners run first; a button
    // without the signal still fires OnClickEvent.
    if (uiButtonClickSignal)
        uiButtonClickSignal->Dispatch(this);
    OnClickEvent.Fire(this);
}

void WeppUINormalButton::PlayTapSound()
{
    if (clickAudio.FirstUsed())
        WeppAudio::PlaySound(clickAudio.First(), false);
    else
        WeppAudio::PlaySound(clickAudio.Second(), false);
}

void WeppUINormalButton::SetUseButtonID(bool)
{
    if (!buttonId)
        buttonId = std::make_unique<WeppUIButtonIDProperty>();
}

void WeppUINormalButton::SetButtonID(Game::WeppUIButtonID id)
{
    if (!buttonId) {
        buttonId = std::make_unique<WeppUIButtonIDProperty>(id);
        return;
    }
    // The property is changed in place: the flag makes the id the half that counts, and
    // UseButtonID reports it.
    buttonId->SetFirstUsed(true);
    buttonId->SetFirst(id);
}

void WeppUINormalButton::SetButtonKey(const std::string& key)
{
    if (!buttonId) {
        buttonId = std::make_unique<WeppUIButtonIDProperty>(key);
        return;
    }
    buttonId->SetFirstUsed(false);
    buttonId->SetSecond(key);
}

void WeppUINormalButton::OnTriggerClick(WeppUIButtonIDProperty property)
{
    // Touch is not asked here, unlike in OnButtonClick, so a triggered click also goes through
    // while touch is off; handleClick still has to be set.
    if (handleClick && buttonId && buttonId->ValueIsEquals(&property))
        OnClick();
}

void WeppUISelectableButton::OnRegister()
{
    // The base goes first because it finds m_MainImage, which SetIsSelected below may hide.
    WeppUINormalButton::OnRegister();
    if (m_SelectGo && !m_SelectImage)
        m_SelectImage = GetSceneObject()->GetComponentInChildren<Engine::Image>(true);
    if (m_SelectImage)
        m_OriginSelectSprite = m_SelectImage->GetSprite();
    SetIsSelected(m_IsSelected);
}

void WeppUISelectableButton::SetIsSelected(bool selected)
{
    m_IsSelected = selected;
    if (m_SelectGo)
        m_SelectGo->SetActive(selected);
    if (!m_HideMainOnSelected || !m_MainImage)
        return;
    // An image on the button's own object is only disabled, since deactivating that object would
    // take the button with it. An image on another object has that whole object switched.
    if (m_MainImage->GetSceneObject() == GetSceneObject())
        m_MainImage->SetEnabled(!selected);
    else
        m_MainImage->GetSceneObject()->SetActive(!selected);
}

void WeppUISelectableButton::SwitchSpriteOnPress(bool press)
{
    if (!m_IsSelected) {
        WeppUINormalButton::SwitchSpriteOnPress(press);
        return;
    }
    if (selectPressSprite.Used() && m_SelectImage)
        m_SelectImage->SetSprite(press ? selectPressSprite.Value() : m_OriginSelectSprite);
}

void WeppUIBasicModule::InitSignals()
{
    WeppModuleBase::InitSignals();
    Bind<WeppUIButtonClickSignal>();
    Bind<WeppUIButtonTriggerClickSignal>();
}

void WeppUIBasicModule::CleanSignals()
{
    // Undone in the reverse order of InitSignals: the button signals go before the base class
    // cleans up its own.
    Unbind<WeppUIButtonClickSignal>();
    Unbind<WeppUIButtonTriggerClickSignal>();
    WeppModuleBase::CleanSignals();
}

} // namespace Quorvane
