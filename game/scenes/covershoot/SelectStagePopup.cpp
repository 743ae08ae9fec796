/*
 * Lets the player pick a cover shoot type, stores the pick in the global data and enters the shoot
 * scene. Show and Hide run as routines that stagger the buttons' scale tweens around the speech
 * bubble's. Touch is switched off by the back button and on again at the end of Hide, or when the
 * popup is destroyed. CSStartItem is a separate button that slides into place and reports its
 * click through its own callback.
 */
#include "game/scenes/covershoot/SelectStagePopup.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/record/GameGlobalData.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppMainController.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<SelectStagePopup, Engine::Component, Vostrel::GameView>
    s_popup("SelectStagePopup", [](Engine::TypeBuilder<SelectStagePopup>& t) {
        t.Field("_trainingSelect", &SelectStagePopup::_trainingSelect)
            .Field("_fansSelect", &SelectStagePopup::_fansSelect)
            .Field("_judgesSelect", &SelectStagePopup::_judgesSelect)
            .Field("_time", &SelectStagePopup::_time)
            .Field("_buttonItem", &SelectStagePopup::_buttonItem)
            .Field("_dialogItem", &SelectStagePopup::_dialogItem)
            .Field("_backButton", &SelectStagePopup::_backButton)
            .Field("_backBtnShowPos", &SelectStagePopup::_backBtnShowPos)
            .Field("_backBtnHidePos", &SelectStagePopup::_backBtnHidePos)
            .Field("_dialogNpc", &SelectStagePopup::_dialogNpc);
    });
const Engine::TypeRegistrar<CSStartItem, Engine::Component, Quorvane::WeppUINormalButton>
    s_item("CSStartItem", [](Engine::TypeBuilder<CSStartItem>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("coverIndex", &CSStartItem::coverIndex).Field("selectImage", &CSStartItem::selectImage);
    });

constexpr float ButtonSeconds = 0.3f;
constexpr float ButtonGap = 0.05f;
constexpr float FadeSeconds = 0.5f;
// Hidden scale: flat, and turned over so nothing of it draws.
const Engine::Vector3 HiddenScale{0, 0, -1};

void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

void ShowObject(const Engine::Ref<Engine::SceneObject>& object)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(true);
}

// Only the height of the target is used; the button keeps its own x and z.
void MoveBackButton(SelectStagePopup& popup, const Engine::Ref<Engine::Transform>& to)
{
    if (popup._backButton && to)
        Platform::Tween::MoveLocalY(popup._backButton.Get(), to->LocalPosition().y, popup._time);
}

} // namespace

void SelectStagePopup::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(UiButtonClickSignal)(GlobalData);
}

void SelectStagePopup::Start()
{
    GameView::Start();
    Init();
}

void SelectStagePopup::AddListeners()
{
    GameView::AddListeners();
    if (UiButtonClickSignal)
        m_clickConnection =
            UiButtonClickSignal->AddListener(*this, [this](Quorvane::IWeppUIButton* button) { OnButtonClick(button); });
}

void SelectStagePopup::RemoveListeners()
{
    m_clickConnection.Disconnect();
    GameView::RemoveListeners();
}

// Touch belongs to the main controller, not to this popup, so it is restored here in case the
// popup goes away before HideRoutine reaches its end.
void SelectStagePopup::OnDestroy()
{
    GameView::OnDestroy();
    SetTouch(true);
}

// Bubble and buttons start at zero scale, which is what ShowRoutine grows them from.
void SelectStagePopup::Init()
{
    if (Engine::Text* npc = _dialogNpc.Get())
        npc->SetText(Quorvane::Localization::WeppLocalization::Get(NpcTextKey));
    if (Engine::SceneObject* bubble = _dialogItem.Get())
        bubble->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    for (const Engine::Ref<Engine::SceneObject>& button : _buttonItem)
        if (button)
            button->GetTransform().SetLocalScale(Engine::Vector3::Zero());
}

void SelectStagePopup::OnButtonClick(Quorvane::IWeppUIButton* button)
{
    if (!button)
        return;
    const std::string key = button->ButtonKey();
    // Shared by the three choices: key "judges", for example, stores Boys, shows the judges mark
    // and then asks for the scene. Without global data the scene is still entered, but the type is
    // not stored.
    auto choose = [this](CoverShootType type, const Engine::Ref<Engine::SceneObject>& mark) {
        if (GlobalData)
            GlobalData->CurShootType = type;
        ShowObject(mark);
        EntryCoverShoot();
    };
    if (key == "training")
        choose(CoverShootType::Training, _trainingSelect);
    else if (key == "fans")
        choose(CoverShootType::Girls, _fansSelect);
    else if (key == "judges")
        choose(CoverShootType::Boys, _judgesSelect);
    else if (key == "photoBack")
        SetTouch(false);
}

void SelectStagePopup::EntryCoverShoot() { Quorvane::WeppMainController::EnterScene(WeppSceneID::CoverShoot); }

void SelectStagePopup::Show() { _showCoroutine = StartRoutine(ShowRoutine(Engine::Ref<SelectStagePopup>(this))); }

Engine::Routine SelectStagePopup::ShowRoutine(Engine::Ref<SelectStagePopup> self)
{
    MoveBackButton(*self, self->_backBtnShowPos);
    if (Engine::SceneObject* bubble = self->_dialogItem.Get())
        Platform::Tween::Scale(bubble, Engine::Vector3::One(), self->_time).SetEase(Platform::Tween::Ease::InOutQuad);
    // The bubble takes _time to grow and the wait is twice that, so the buttons begin one further
    // _time after it is full size.
    co_yield Engine::WaitForSeconds{2 * self->_time};
    // The gap is shorter than the tween, so the buttons overlap: three of them start 0, 0.05 and
    // 0.1 s into the loop and the last is full size at 0.4 s. The popup is tested again after each
    // wait.
    for (size_t index = 0; self && index < self->_buttonItem.size(); ++index) {
        if (Engine::SceneObject* button = self->_buttonItem[index].Get())
            Platform::Tween::Scale(button, Engine::Vector3::One(), ButtonSeconds)
                .SetEase(Platform::Tween::Ease::InSine);
        co_yield Engine::WaitForSeconds{ButtonGap};
    }
}

// A show routine still running is stopped first, or it would go on growing buttons while the hide
// shrinks them.
void SelectStagePopup::Hide(std::function<void()> end)
{
    if (!_showCoroutine.IsDone())
        StopRoutine(_showCoroutine);
    StartRoutine(HideRoutine(Engine::Ref<SelectStagePopup>(this), std::move(end)));
}

Engine::Routine SelectStagePopup::HideRoutine(Engine::Ref<SelectStagePopup> self, std::function<void()> end)
{
    MoveBackButton(*self, self->_backBtnHidePos);
    // Runs from the last button to the first, the reverse of the show. The index is compared
    // before it is decremented, so three buttons give 2, 1, 0 and an empty list never wraps below
    // zero.
    for (size_t index = self->_buttonItem.size(); self && index-- > 0;) {
        if (Engine::SceneObject* button = self->_buttonItem[index].Get())
            Platform::Tween::Scale(button, HiddenScale, ButtonSeconds).SetEase(Platform::Tween::Ease::InSine);
        co_yield Engine::WaitForSeconds{ButtonGap};
    }
    // If the popup died during the waits, the end callback is not called; touch is then restored
    // by OnDestroy.
    if (!self)
        co_return;
    if (Engine::SceneObject* bubble = self->_dialogItem.Get())
        Platform::Tween::Scale(bubble, HiddenScale, self->_time).SetEase(Platform::Tween::Ease::InSine);
    // Waits for the bubble to finish shrinking, so touch returns and the callback runs only after
    // the closing animation.
    co_yield Engine::WaitForSeconds{self->_time};
    SetTouch(true);
    if (end)
        end();
}

// Colour and alpha rise together, so the image brightens from clear black to its full colours
// instead of only becoming opaque.
void SelectStagePopup::FadeInImage(Engine::Image* image)
{
    if (!image)
        return;
    image->SetColor(Engine::Color(0, 0, 0, 0));
    Platform::Tween::ColorTo(image, Engine::Color(1, 1, 1, 1), FadeSeconds);
}

void SelectStagePopup::FadeOutImage(Engine::Image* image)
{
    if (!image)
        return;
    image->SetColor(Engine::Color(1, 1, 1, 1));
    Platform::Tween::ColorTo(image, Engine::Color(0, 0, 0, 0), FadeSeconds);
}

// Must run once before Show, which slides to the position remembered here. A second call after the
// move would remember StartY as the resting height.
void CSStartItem::InitPosition()
{
    m_StartPositon = GetTransform().LocalPosition();
    Engine::Vector3 at = m_StartPositon;
    at.y = StartY;
    GetTransform().SetLocalPosition(at);
}

void CSStartItem::Show()
{
    Platform::Tween::MoveLocal(GetSceneObject(), m_StartPositon, ShowSeconds).SetEase(Platform::Tween::Ease::OutBack);
}

// Does not call the base click, so the choice is reported through onPhotoClick, and the selection
// mark appears after that handler returns.
void CSStartItem::OnClick()
{
    if (auto* particle = GetSceneObject()->GetComponentInChildren<Engine::ParticleSystem>(true))
        particle->Play();
    onPhotoClick(this);
    ShowObject(selectImage);
}

} // namespace Game
