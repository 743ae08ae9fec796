/*
 * Runs a practice bubble's tap gate, fill and movement. A press or click reaches the studio button
 * only while m_CanClick is set and the fill is short of full; Show and Hide set that flag, and
 * SetButtonEnable reaches them through ChangeStatus. Movement is left to tweens on the bubble's
 * own scene object, and callbacks that run later hold a reference they test first. The bubble must
 * be in its place before Show, which reads the position to choose the mirroring and the bob.
 */
#include "game/scenes/practice/ActionPlayAnimationButton.h"

#include "engine/core/Random.h"
#include "engine/render/ResourceCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"

#include <algorithm>

namespace Game {
namespace {

using Button = ActionPlayAnimationButton;

const Engine::TypeRegistrar<Button, Engine::Component, Quorvane::WeppUINormalButton>
    s_type("ActionPlayAnimationButton", [](Engine::TypeBuilder<Button>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_GymType", &Button::m_GymType)
            .Field("m_ImageFull", &Button::m_ImageFull)
            .Field("m_ImageIcon", &Button::m_ImageIcon)
            .Field("m_NormalIcon", &Button::m_NormalIcon)
            .Field("m_ButtonParticle", &Button::m_ButtonParticle);
    });

void SetTouch(bool enable)
{
    if (Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance())
        controller->SetTouchEnable(enable);
}

constexpr float BobHeight = 20;
constexpr float BobTime = 3;
constexpr float DipDepth = 10;
constexpr float DipTime = 1.5f;

} // namespace

void BobFrom(Engine::SceneObject* object, float startY, bool dipFirst)
{
    // With startY 118 and a dip, the object first sinks to 108 and then loops up to 138; without
    // one it goes straight to the loop.
    if (!dipFirst) {
        Platform::Tween::MoveLocalY(object, startY + BobHeight, BobTime).SetLoopPingPong();
        return;
    }
    Engine::Ref<Engine::SceneObject> held(object);
    Platform::Tween::MoveLocalY(object, startY - DipDepth, DipTime).OnComplete([held, startY] {
        if (Engine::SceneObject* bobbing = held.Get())
            Platform::Tween::MoveLocalY(bobbing, startY + BobHeight, BobTime).SetLoopPingPong();
    });
}

std::string_view ToString(ActionType type)
{
    // The position in this list is the enumerator's value, so a new action needs its name at the
    // same index; 14 gives BodyBuilding01Girl, while -1 or 16 gives an empty view.
    static constexpr std::string_view names[] = {
        "Dumbbell",
        "Hoop",
        "Bicycle",
        "BodyBuilding01",
        "BodyBuilding02",
        "BodyBuilding03",
        "KissAir",
        "KissHand",
        "KissPillow",
        "Dance01",
        "Dance02",
        "Dance03",
        "Dance04",
        "Dance05",
        "BodyBuilding01Girl",
        "BodyBuilding02Girl",
    };
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < static_cast<int32_t>(std::size(names)) ? names[index] : std::string_view();
}

void Button::Start()
{
    WeppUINormalButton::Start();
    SetFill(0);
    // The upper bound is not drawn, leaving 2, 3 or 4, and the cast keeps the division from
    // yielding 0.
    m_FillValue = 1.0f / static_cast<float>(Engine::Random::Range(2, 5));
}

float Button::FillAmount() const { return m_ImageFull ? m_ImageFull->FillAmount() : 0.0f; }

void Button::SetFill(float amount)
{
    if (m_ImageFull)
        m_ImageFull->SetFillAmount(amount);
}

void Button::OnButtonPress(bool press)
{
    if (Takes())
        WeppUINormalButton::OnButtonPress(press);
}

void Button::OnClick()
{
    if (!Takes())
        return;
    WeppUINormalButton::OnClick();
    if (m_ButtonParticle) {
        m_ButtonParticle->Stop();
        m_ButtonParticle->Play();
    }
}

void Button::SetButtonEnable(bool enable)
{
    m_CanClick = enable;
    ChangeStatus();
}

void Button::ChangeStatus()
{
    if (m_CanClick)
        Show();
    else
        Hide();
}

void Button::Show()
{
    m_CanClick = true;
    SetFill(0);
    Engine::Transform& self = GetTransform();
    isOverturn = self.LocalPosition().x > 0;
    // The bubble is mirrored right of centre; its icon is mirrored back so it reads the right way.
    if (m_ImageIcon)
        m_ImageIcon->GetTransform().SetLocalScale({isOverturn ? -1.0f : 1.0f, 1, 1});
    // A shrink or bob still running would pull against the new tweens. This has to come before
    // them, since it would cancel them as well.
    Platform::Tween::CancelAll(GetSceneObject());
    // At x 202 the bubble's x scale is -1.2 and the icon's -1, so the icon comes out at a positive
    // 1.2.
    m_OriginalScale = {isOverturn ? -ShownScale : ShownScale, ShownScale, ShownScale};
    Platform::Tween::Scale(GetSceneObject(), m_OriginalScale, PopTime).SetEase(Platform::Tween::Ease::OutBack);
    AutoMove();
}

void Button::Hide()
{
    m_CanClick = false;
    Platform::Tween::Scale(GetSceneObject(), {0, 0, 0}, PopTime).SetEase(Platform::Tween::Ease::InBack);
}

void Button::AutoMove()
{
    // At y -27 the bob starts upward; 118 and -216 dip first, and so do the exact bounds 0 and
    // -100.
    const float startY = GetTransform().LocalPosition().y;
    BobFrom(GetSceneObject(), startY, !(startY > -100 && startY < 0));
}

Engine::Routine Button::ShowFillEffect()
{
    SetTouch(false);
    const float from = FillAmount();
    Engine::Ref<Button> self(this);
    // From a full 1 with a step of 0.25 the tween runs to 1.25, and the clamp holds the image at
    // 1.
    Platform::Tween::Value(GetSceneObject(), from, from + m_FillValue, PopTime, [self](float value) {
        if (Button* button = self.Get())
            button->SetFill(std::min(value, 1.0f));
    });
    co_yield Engine::WaitForSeconds{PopTime};
    SetTouch(true);
}

} // namespace Game
