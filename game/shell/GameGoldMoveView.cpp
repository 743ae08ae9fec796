/*
 * Takes a reward star from its idle steps to the score bar. Update runs a small step machine while
 * curStatusIndex is 0, with timeRecord holding the moment the next step is due. A tap, a drag over
 * the star or the last idle step leads to FlyToTarget, which shuts the step machine and starts the
 * flight at most once. When the flight's tween completes, the star's value goes out through the
 * signal and its instance is destroyed. The follower class only copies a position each frame.
 */
#include "game/shell/GameGoldMoveView.h"

#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/record/GameGlobalData.h"
#include "game/shell/ProgressModule.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameGoldMoveView, Engine::Component, Vostrel::GameView>
    s_gold("GameGoldMoveView", [](Engine::TypeBuilder<GameGoldMoveView>& t) {
        t.Field("value", &GameGoldMoveView::value);
        t.Field("isLeft", &GameGoldMoveView::isLeft);
        t.Field("starPar", &GameGoldMoveView::starPar);
        t.Field("destoryTime", &GameGoldMoveView::destoryTime);
    });
const Engine::TypeRegistrar<GameStarMoveView, Engine::Component>
    s_follower("GameStarMoveView", [](Engine::TypeBuilder<GameStarMoveView>& t) {
        t.Field("targetTrans", &GameStarMoveView::targetTrans);
    });

// The next shake is 2 or 3 whole seconds ahead.
float NextShakeTime() { return Engine::Time::GameTime() + static_cast<float>(Engine::Random::Range(2, 4)); }

} // namespace

bool UsesHeartSprite(WeppSceneID sceneId)
{
    switch (sceneId) {
    case WeppSceneID::DressUp:
    case WeppSceneID::Makeup:
    case WeppSceneID::NailSalon:
    case WeppSceneID::Spa:
    case WeppSceneID::Gym:
    case WeppSceneID::Kiss:
    case WeppSceneID::Dance:
        return true;
    default:
        return false;
    }
}

void SetSceneSprite(Engine::Image& image, const GameGlobalData* globalData)
{
    // Each early return leaves the image's size alone too, since the native size is taken only
    // after a new sprite is set.
    if (!globalData || !UsesHeartSprite(globalData->CurSceneID()))
        return;
    std::shared_ptr<Engine::Sprite> heart =
        Quorvane::WeppLoad::InstantiateOrCreateAssets<Engine::Sprite>(HeartSpriteName);
    if (!heart)
        return;
    image.SetSprite(std::move(heart));
    image.SetNativeSize();
}

void GameGoldMoveView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(goldFlyToScoreBarFinishSignal)(m_GameData);
}

// SetIcon reads m_GameData, so the injected members must be filled before this runs; with a null
// one the icon keeps its sprite.
void GameGoldMoveView::OnRegister()
{
    GameView::OnRegister();
    if (Engine::SceneObject* camera = Engine::SceneObject::Find("Camera_UI"))
        uiCamera = camera->GetComponent<Engine::Camera>();
    SetIcon();
}

void GameGoldMoveView::SetIcon()
{
    if (auto* image = GetSceneObject()->GetComponent<Engine::Image>())
        SetSceneSprite(*image, m_GameData.get());
}

void GameGoldMoveView::Update()
{
    // timeRecord starts at 0, so by default the first step runs on the first frame whose game time
    // is above 0.
    if (curStatusIndex == 0 && Engine::Time::GameTime() > timeRecord)
        PlayTargetAnimation();
    PlayShakePosition();
}

void GameGoldMoveView::PlayTargetAnimation()
{
    const float now = Engine::Time::GameTime();
    // With the default destoryTime of 50, a star whose step 0 runs at 10 s plays its particles and
    // starts shaking just after 12.7 s, and flies by itself about 50 s later.
    switch (playAnimStepIndex) {
    case 0:
        timeRecord = now + IntroTime;
        PlayClip("GoldMove");
        playAnimStepIndex = 1;
        break;
    case 1:
        if (starPar)
            starPar->Play();
        playShakePos = true;
        timeRecord = now + destoryTime;
        shakePosTimeRecord = NextShakeTime();
        playAnimStepIndex = 2;
        break;
    case 2:
        FlyToTarget();
        playAnimStepIndex = 3;
        break;
    default:
        break;
    }
}

void GameGoldMoveView::PlayShakePosition()
{
    if (!playShakePos || Engine::Time::GameTime() <= shakePosTimeRecord)
        return;
    // Set again at each shake, so the gaps vary: a shake at 20 s puts the next one just after 22
    // or 23 s.
    shakePosTimeRecord = NextShakeTime();
    PlayClip("GoldPunch");
}

void GameGoldMoveView::PlayClip(const char* clip)
{
    if (auto* animation = GetSceneObject()->GetComponent<Engine::Animation>())
        animation->Play(clip);
}

void GameGoldMoveView::OnPointerClick(Engine::PointerEventData& /*eventData*/) { FlyToTarget(); }

void GameGoldMoveView::OnDrag(Engine::PointerEventData& eventData)
{
    const Engine::Vector3 screen{eventData.position.x, eventData.position.y, 0.0f};
    // The ray can hit stars other than the one receiving the event, so one swipe sends off
    // several. Without a camera the list is empty.
    for (GameGoldMoveView* star : GoldGetComponents<GameGoldMoveView>(uiCamera.Get(), screen))
        if (!star->isPlaingAni)
            star->FlyToTarget();
}

void GameGoldMoveView::FlyToTarget()
{
    curStatusIndex = 1;
    playShakePos = false;
    if (auto* animation = GetSceneObject()->GetComponent<Engine::Animation>())
        animation->Stop();
    // StartToTarget clears the raycast target and sets isPlaingAni, so a later tap or drag cannot
    // start a second flight and count the value twice.
    auto* image = GetSceneObject()->GetComponent<Engine::Image>();
    if (image && image->RaycastTarget() && !isPlaingAni)
        StartToTarget();
}

void GameGoldMoveView::StartToTarget()
{
    if (auto* image = GetSceneObject()->GetComponent<Engine::Image>())
        image->SetRaycastTarget(false);
    isPlaingAni = true;
    Engine::SceneObject* icon = Engine::SceneObject::Find("statesIcon");
    if (!icon)
        return;
    Engine::Transform& self = GetTransform();
    const Engine::Vector3 iconWorld = icon->GetTransform().Position();
    // The tween moves in local space, so the icon's world position is first brought into the
    // parent's space; without a parent the two are the same.
    const Engine::Vector3 target = self.Parent() ? self.Parent()->InverseTransformPoint(iconWorld) : iconWorld;
    Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_06);
    const Engine::Vector3 own = self.LocalPosition();
    // Both inner control points are the midpoint: from (0, 0) to (300, 400) they are (150, 200),
    // which keeps x and y on the straight line between the ends.
    const Engine::Vector3 middle{(own.x + target.x) / 2, (own.y + target.y) / 2, 0.0f};
    // The callback holds a Ref and tests it, because the star may be destroyed before the tween
    // completes.
    Engine::Ref<GameGoldMoveView> star(this);
    Platform::Tween::MoveBezier(GetSceneObject(), {own, middle, middle, target}, FlyTime, Engine::Space::Self)
        .OnComplete([star]() {
            if (star)
                star->GoldDestorySelf();
        });
    // A negative x scale mirrors the image, so a left star stays mirrored as it shrinks to 0.48.
    const float sx = isLeft ? -ArrivalScale : ArrivalScale;
    Platform::Tween::Scale(GetSceneObject(), {sx, ArrivalScale, 0.0f}, FlyTime);
}

void GameGoldMoveView::GoldDestorySelf()
{
    if (goldFlyToScoreBarFinishSignal)
        goldFlyToScoreBarFinishSignal->Dispatch(value);
    Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_08);
    // The parent is the root of the star's instance, so destroying it takes the siblings along; a
    // star without a parent destroys only its own object.
    Engine::Transform* instance = GetTransform().Parent();
    Engine::Object::Destroy(instance ? &instance->GetSceneObject() : GetSceneObject());
}

void GameStarMoveView::Update()
{
    if (!targetTrans)
        return;
    // Local coordinates are copied without conversion, so the two objects line up only if their
    // parents share the same space.
    const Engine::Vector3 target = targetTrans->LocalPosition();
    GetTransform().SetLocalPosition({target.x, target.y, 0.0f});
}

} // namespace Game
