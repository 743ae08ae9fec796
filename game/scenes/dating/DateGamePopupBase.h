#pragma once

// The base of the dating level's result popups (lose and win): the couple's names and portraits,
// the panel's scale-in and scale-out with their sounds, the close button and the back key. It
// reports OnPopupOpen when the panel has scaled in and OnPopupClose (with the replay choice) once
// it has scaled out; a popup closes once, so later closes, clicks and back presses are ignored.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/kernel/GameView.h"
#include "framework/scenes/BackButtonService.h"
#include "framework/scenes/SoundManager.h"
#include "studio/core/WeppSignals.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Quorvane {
class WeppMainController;
}

namespace Game {

class MissionData;

class DateGamePopupBase : public Vostrel::GameView, public Vostrel::IBackButtonListener {
public:
    static constexpr const char* CloseKey = "DateGamePopupClose";
    static constexpr const char* OpenSound = "sound_effect/dategamesound_001";
    static constexpr const char* ShownSound = "sound_effect/dategamesound_002";
    static constexpr float ScaleTime = 0.5f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

    virtual void SubscribeToBackButtonEvent();
    virtual void UnSubscribeFromBackButtonEvent();
    bool HandleBackButtonPress() override;
    // Names and portraits of the current mission, the open sound and the scale-in.
    virtual void ShowPopup();
    virtual void PopupOpen() {}
    // The scale-out, then the root hides and OnPopupClose reports canReplay. Only the first call
    // counts.
    virtual void HidePoup();
    virtual void OnButtonClick(Quorvane::IWeppUIButton* button);

    void ShowSFX();
    bool IsClosing() const { return m_closing; }

    // The base's template fields, for the registration of a derived popup (registrations run in
    // no fixed order across source files, so a derived type cannot copy this type's).
    template <class T> static void DescribeBaseFields(Engine::TypeBuilder<T>& t)
    {
        using B = DateGamePopupBase;
        using Object = Engine::Ref<Engine::SceneObject> T::*;
        t.Field("m_Root", static_cast<Object>(&B::m_Root))
            .Field("m_parent", static_cast<Object>(&B::m_parent))
            .Field("m_mainEntityHead", static_cast<Engine::Ref<Engine::Image> T::*>(&B::m_mainEntityHead))
            .Field("m_secondEntityHead", static_cast<Engine::Ref<Engine::Image> T::*>(&B::m_secondEntityHead))
            .Field("m_name", static_cast<Engine::Ref<Engine::Text> T::*>(&B::m_name))
            .Field("CupidTrans", static_cast<Engine::Ref<Engine::Transform> T::*>(&B::CupidTrans));
    }

    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> ButtonClickSignal;
    Vostrel::BackButtonService* backButtonService = nullptr;
    std::shared_ptr<Vostrel::SoundManager> soundManager;

    // Set in the template.
    Engine::Ref<Engine::SceneObject> m_Root;
    Engine::Ref<Engine::SceneObject> m_parent;
    Engine::Ref<Engine::Image> m_mainEntityHead;
    Engine::Ref<Engine::Image> m_secondEntityHead;
    Engine::Ref<Engine::Text> m_name;
    Engine::Ref<Engine::Transform> CupidTrans;

    // Set by the level loop.
    std::function<void(Engine::Transform*)> OnPopupOpen;
    std::function<void(bool)> OnPopupClose;

    bool canReplay = false;

protected:
    Quorvane::WeppMainController* m_MainController = nullptr;

private:
    Engine::Routine FreshHead(MissionData* mission);
    void PlaySound(const char* clip);

    bool m_closing = false;
    Platform::Ioc::Connection m_clickConnection;
};

} // namespace Game
