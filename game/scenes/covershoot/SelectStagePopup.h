#pragma once

// The stage popup that chooses the kind of cover shoot (training, fans or judges) and enters the
// shoot; the shoot itself then takes the kind of the mission's main character. Shown, the back
// button slides in, the bubble grows and the four stage buttons pop in one after another; hidden,
// the same in reverse, then touch returns. The start item is a photo button that drops into place;
// no screen of the game uses it.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "studio/ui/WeppUINormalButton.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Image;
class SceneObject;
class Text;
class Transform;
} // namespace Engine

namespace Game {

class GameGlobalData;

class SelectStagePopup : public Vostrel::GameView {
public:
    static constexpr const char* NpcTextKey = "txt_npc_pr_text_01";

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroy() override;

    void Init();
    void OnButtonClick(Quorvane::IWeppUIButton* button);
    void EntryCoverShoot();
    void Show();
    void Hide(std::function<void()> end);
    static Engine::Routine ShowRoutine(Engine::Ref<SelectStagePopup> self);
    static Engine::Routine HideRoutine(Engine::Ref<SelectStagePopup> self, std::function<void()> end);
    static void FadeInImage(Engine::Image* image);
    static void FadeOutImage(Engine::Image* image);

    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> UiButtonClickSignal;
    std::shared_ptr<GameGlobalData> GlobalData;

    // Configured with the template.
    Engine::Ref<Engine::SceneObject> _trainingSelect;
    Engine::Ref<Engine::SceneObject> _fansSelect;
    Engine::Ref<Engine::SceneObject> _judgesSelect;
    float _time = 0.3f;
    std::vector<Engine::Ref<Engine::SceneObject>> _buttonItem;
    Engine::Ref<Engine::SceneObject> _dialogItem;
    Engine::Ref<Engine::SceneObject> _backButton;
    Engine::Ref<Engine::Transform> _backBtnShowPos;
    Engine::Ref<Engine::Transform> _backBtnHidePos;
    Engine::Ref<Engine::Text> _dialogNpc;
    bool _isClickEnable = true;

private:
    Engine::RoutineHandle _showCoroutine;
    Platform::Ioc::Connection m_clickConnection;
};

class CSStartItem : public Quorvane::WeppUINormalButton {
public:
    static constexpr float StartY = 768;
    static constexpr float ShowSeconds = 0.8f;

    void OnClick() override;
    void InitPosition();
    void Show();
    int PhotoIndex() const { return coverIndex; }
    void SetPhotoIndex(int index) { coverIndex = index; }

    int coverIndex = 0;
    std::function<void(CSStartItem*)> onPhotoClick = [](CSStartItem*) {};
    Engine::Ref<Engine::SceneObject> selectImage;

private:
    Engine::Vector3 m_StartPositon;
};

} // namespace Game
