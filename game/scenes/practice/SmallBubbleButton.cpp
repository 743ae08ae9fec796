/*
 * Carries one gold bubble from set-up to payout. initButton stores the gold, starts the bob and
 * looks up the HUD target once by name. A click stops the bob and starts a move and a shrink
 * together; when the move completes, the gold is dispatched and the object destroyed. A click that
 * finds no target still fires OnButtonClick, but starts no flight.
 */
#include "game/scenes/practice/SmallBubbleButton.h"

#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scenes/practice/ActionPlayAnimationButton.h"
#include "game/shell/ProgressModule.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"

#include <utility>

namespace Game {
namespace {

const Engine::TypeRegistrar<SmallBubbleButton, Engine::Component, Vostrel::GameView>
    s_type("SmallBubbleButton", [](Engine::TypeBuilder<SmallBubbleButton>& t) {
        t.Field("icon", &SmallBubbleButton::icon)
            .Field("value", &SmallBubbleButton::value)
            .Field("moveValue", &SmallBubbleButton::moveValue);
    });

} // namespace

void SmallBubbleButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(goldFlyToScoreBarFinishSignal);
}

void SmallBubbleButton::initButton(std::shared_ptr<Engine::Sprite> sprite, int gold)
{
    value = gold;
    if (Engine::Image* image = icon.Get()) {
        image->SetSprite(std::move(sprite));
        image->SetNativeSize();
    }
    AutoMove();
    starIcon = Engine::SceneObject::Find(TargetName);
}

void SmallBubbleButton::AutoMove()
{
    BobFrom(GetSceneObject(), GetTransform().LocalPosition().y, Engine::Random::Range(0, 2) == 0);
}

void SmallBubbleButton::OnPointerClick(Engine::PointerEventData& /*eventData*/)
{
    StartToTarget();
    OnButtonClick.Fire(true);
}

void SmallBubbleButton::StartToTarget()
{
    // Ends the loop in Move; the image then stops taking raycasts, so that a second tap cannot
    // start another flight.
    isCanMove = false;
    if (auto* image = GetSceneObject()->GetComponent<Engine::Image>())
        image->SetRaycastTarget(false);
    Engine::SceneObject* target = starIcon.Get();
    if (!target)
        return;
    Engine::SceneObject* self = GetSceneObject();
    // The bob must go first, or it would keep writing the position against the flight.
    Platform::Tween::CancelAll(self);
    Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_06);
    Engine::Ref<SmallBubbleButton> bubble(this);
    // Holds a Ref, not the raw pointer: a bubble destroyed in mid-flight is skipped.
    Platform::Tween::Move(self, target->GetTransform().Position(), FlyTime).OnComplete([bubble] {
        if (SmallBubbleButton* arrived = bubble.Get())
            arrived->GoldDestorySelf();
    });
    // The shrink lasts 0.8 s and the move 0.4 s, so the bubble goes halfway through its shrink.
    Platform::Tween::Scale(self, {ArrivalScale, ArrivalScale, 0}, ShrinkTime);
}

void SmallBubbleButton::GoldDestorySelf()
{
    if (goldFlyToScoreBarFinishSignal)
        goldFlyToScoreBarFinishSignal->Dispatch(value);
    Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_07);
    Engine::Object::Destroy(GetSceneObject());
}

Engine::Routine SmallBubbleButton::Move()
{
    while (isCanMove) {
        const Engine::Vector3 at = GetTransform().LocalPosition();
        GetTransform().SetLocalPosition({at.x, at.y + moveValue, 0});
        co_yield Engine::WaitForNextFrame{};
    }
}

} // namespace Game
