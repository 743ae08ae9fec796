/*
 * Plays the reward sequence for one finished star: it falls from the star icon, flies to the
 * progress bar, the bar fills, and the profile panel slides in and out. Start finds the scene
 * objects and launches ProcessEffect, a coroutine that starts tweens and then waits for fixed
 * times instead of for their completion, so waits and tween lengths must be changed together.
 * Either the coroutine's end or the end-scene signal leads to Finish, which closes the modal and
 * reports completion once.
 */
#include "game/shell/GameFinishedStarView.h"

#include "engine/animation/Animation.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "framework/scenes/AppModalView.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/ProgressBarControl.h"
#include "game/shell/ProgressModule.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/ui/CommonTransform.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Game {
namespace {

const Engine::TypeRegistrar<GameFinishedStarView, Engine::Component, Vostrel::GameView>
    s_type("GameFinishedStarView", [](Engine::TypeBuilder<GameFinishedStarView>& t) {
        t.Field("flyStarUI", &GameFinishedStarView::flyStarUI);
        t.Field("flyIconUI", &GameFinishedStarView::flyIconUI);
        t.Field("progressBarUI", &GameFinishedStarView::progressBarUI);
        t.Field("profileUI", &GameFinishedStarView::profileUI);
        t.Field("profileIcons", &GameFinishedStarView::profileIcons);
        t.Field("profileFillUIs", &GameFinishedStarView::profileFillUIs);
        t.Field("levelTexts", &GameFinishedStarView::levelTexts);
        t.Field("profileParticles", &GameFinishedStarView::profileParticles);
        t.Field("flyIconUIs", &GameFinishedStarView::flyIconUIs);
        t.Field("changeColor", &GameFinishedStarView::changeColor);
        t.Field("shiledImage", &GameFinishedStarView::shiledImage);
    });

using Platform::Tween::Ease;
using SceneRef = Engine::Ref<Engine::SceneObject>;

// The bar and the profile panel are put at these local x positions before the sequence and slide
// back to them at its end.
constexpr float BarHiddenX = -110.0f;
constexpr float ProfileHiddenX = -400.0f;
constexpr float SlideTime = 0.3f;

// The shortest decimal text of a float: 2 gives "2", 2.5 gives "2.5".
std::string ShortFloat(float value)
{
    // The shortest form of a float fits in 32 characters; the fallback would print six decimals.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

Engine::SceneObject* ChildOf(const SceneRef& parent, const char* name)
{
    // A missing parent gives null just like a missing child, so callers need a single test.
    return parent ? Quorvane::CommonTransform::GetChild(parent.Get(), name) : nullptr;
}

void PlayStarParticle(const SceneRef& star)
{
    if (Engine::SceneObject* child = ChildOf(star, "Particle System - Star"))
        if (auto* particle = child->GetComponent<Engine::ParticleSystem>())
            particle->Play();
}

// Clicks on every fall update in which the object touches the ground, so a bounce clicks again.
void ClickWhenDown(const SceneRef& falling)
{
    // The star's fall ends at local y 0, so 5 or less counts as the ground: y = 12 is silent, y =
    // 3 clicks.
    if (falling && falling->GetTransform().LocalPosition().y <= 5.0f)
        Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_01);
}

void SetLocalX(const SceneRef& object, float x)
{
    if (!object)
        return;
    // Reads the position first so that y and z stay as they were laid out.
    Engine::Vector3 p = object->GetTransform().LocalPosition();
    p.x = x;
    object->GetTransform().SetLocalPosition(p);
}

} // namespace

void GameFinishedStarView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(soundManager)(m_GameData)(recordStateModel)(endSceneSignal)(finishedStarCompleteSignal)(progressData);
}

void GameFinishedStarView::AddListeners()
{
    GameView::AddListeners();
    // The connection is kept because it is dropped early, by the event itself or by Finish, as
    // well as in RemoveListeners.
    if (endSceneSignal)
        m_endSceneConnection =
            endSceneSignal->AddListener(*this, [this](WeppSceneID sceneId) { onEndSceneEvent(sceneId); });
}

void GameFinishedStarView::RemoveListeners()
{
    m_endSceneConnection.Disconnect();
    GameView::RemoveListeners();
}

void GameFinishedStarView::OnRegister()
{
    GameView::OnRegister();
    // Parks the icons far above their parent's origin.
    for (const SceneRef& icon : flyIconUIs)
        if (icon)
            icon->GetTransform().SetLocalPosition({0, 1000, 0});
    if (shiledImage)
        shiledImage->SetActive(false);
    // This is the count the bar is first drawn with; ProcessEffect adds the new star to it.
    curStarNum = recordStateModel ? recordStateModel->CurrentStar() : 0;
}

void GameFinishedStarView::Start()
{
    GameView::Start();
    starUI = Engine::SceneObject::Find("statesIcon");
    if (starUI) {
        uiCamera = starUI->GetComponentInParent<Engine::Camera>();
        // The icon's own scale is remembered here, and ProcessEffect puts it back before the star
        // is placed on the icon.
        recordScale = starUI->GetTransform().LocalScale();
    }
    if (Engine::SceneObject* camera = Engine::SceneObject::Find("DialogCanvas Camera"))
        popupUICamera = camera->GetComponent<Engine::Camera>();
    // Must come last, since the routine depends on the icon and the two cameras found above.
    ShowStarEffect();
}

void GameFinishedStarView::ShowStarEffect()
{
    // Stops a running sequence so that two routines do not drive the same objects.
    StopRoutine(effectCoro);
    effectCoro = StartRoutine(ProcessEffect(Engine::Ref<GameFinishedStarView>(this)));
}

void GameFinishedStarView::onEndSceneEvent(WeppSceneID /*sceneId*/)
{
    m_endSceneConnection.Disconnect();
    // The routine is stopped before Finish, so no later step of it runs on a view whose modal is
    // closing.
    StopRoutine(effectCoro);
    Finish();
}

void GameFinishedStarView::Finish()
{
    // Two paths lead here, the end of the routine and the end of the scene; whichever is second
    // does nothing.
    if (m_finished)
        return;
    // Set before the modal closes and the signal goes out, so a call back into Finish from either
    // returns at once.
    m_finished = true;
    m_endSceneConnection.Disconnect();
    if (auto* modal = GetSceneObject()->GetComponent<Vostrel::AppModalView>())
        modal->Close();
    if (finishedStarCompleteSignal)
        finishedStarCompleteSignal->Dispatch();
}

void GameFinishedStarView::onStarClicked()
{
    if (flyStarUI)
        if (auto* button = flyStarUI->GetComponent<Engine::Button>())
            Engine::Object::Destroy(button);
}

void GameFinishedStarView::onStarFallUpdate(float /*value*/) { ClickWhenDown(flyStarUI); }

void GameFinishedStarView::onIconFallUpdate(float /*value*/) { ClickWhenDown(flyIconUI); }

void GameFinishedStarView::ShowProfileRows()
{
    if (!recordStateModel)
        return;
    const GameRecordStateModel& record = *recordStateModel;
    // Style, fitness, dance: the fill images, level texts and icons must be listed in this same
    // order, as all are read by one index.
    const float fills[] = {record.StyleProgress(), record.FitnessProgress(), record.DanceProgress()};
    // The first two levels print through to_string, while the dance level goes through ShortFloat
    // and may show a fraction, such as "LV.2.5".
    const std::string levels[] = {"LV." + std::to_string(record.StyleLevel()),
                                  "LV." + std::to_string(record.FitnessLevel()),
                                  "LV." + ShortFloat(record.DanceLevel())};
    for (size_t i = 0; i < 3; ++i) {
        // A list shorter than three, or an empty slot in it, skips just that element; the rest of
        // the row is still filled.
        Engine::Image* fill = i < profileFillUIs.size() ? profileFillUIs[i].Get() : nullptr;
        Engine::Text* text = i < levelTexts.size() ? levelTexts[i].Get() : nullptr;
        if (fill) {
            fill->SetFillAmount(fills[i]);
            fill->SetColor(changeColor);
            // The image behind the fill is tinted along with it.
            if (Engine::Transform* parent = fill->GetTransform().Parent())
                if (auto* back = parent->GetSceneObject().GetComponent<Engine::Image>())
                    back->SetColor(changeColor);
        }
        if (text) {
            text->SetText(levels[i]);
            text->SetColor(changeColor);
        }
        if (i < profileIcons.size() && profileIcons[i])
            if (auto* icon = profileIcons[i]->GetComponentInChildren<Engine::Image>())
                icon->SetColor(changeColor);
    }
}

void GameFinishedStarView::PlaceOnStarIcon()
{
    if (!starUI || !uiCamera || !popupUICamera)
        return;
    // The icon and the popup are seen by different cameras, so the point goes through screen
    // space: the icon's camera projects it and the popup's camera turns it back into a world
    // position.
    const Engine::Vector3 screen = uiCamera->WorldToScreenPoint(starUI->GetTransform().Position());
    const Engine::Vector3 world = popupUICamera->ScreenToWorldPoint(screen);
    for (const SceneRef& object : {flyStarUI, flyIconUI})
        if (object)
            object->GetTransform().SetPosition(world);
}

void GameFinishedStarView::StartFall()
{
    Engine::Ref<GameFinishedStarView> self(this);
    if (flyIconUI) {
        Platform::Tween::MoveLocalY(flyIconUI.Get(), -28.0f, FallTime).SetEase(Ease::OutBounce);
        Platform::Tween::MoveLocalX(flyIconUI.Get(), 100.0f, FallTime);
    }
    if (!flyStarUI)
        return;
    if (Engine::SceneObject* image = ChildOf(flyStarUI, "Image_Star")) {
        // The side the star starts from sets its spin: from x = -40 it turns by 144 degrees, from
        // x = -150 by -144.
        const float turn = flyStarUI->GetTransform().LocalPosition().x > -100.0f ? 144.0f : -144.0f;
        Platform::Tween::RotateAround(image, Engine::Vector3::Forward(), turn, FallTime);
    }
    // The bounce easing brings the star to the ground more than once, and the update callback
    // sounds each touch. It tests the view first, because a tween may outlive it.
    Platform::Tween::MoveLocalY(flyStarUI.Get(), 0.0f, FallTime).SetEase(Ease::OutBounce).OnUpdate([self](float v) {
        if (self)
            self.Get()->onStarFallUpdate(v);
    });
    Platform::Tween::MoveLocalX(flyStarUI.Get(), -30.0f, FallTime);
    Platform::Tween::Scale(flyStarUI.Get(), {1.5f, 1.5f, 1.5f}, 0.66f);
}

void GameFinishedStarView::StartFlight()
{
    if (!flyStarUI)
        return;
    // The glow shrinks to nothing in 80% of the flight, so it is gone before the star arrives.
    if (Engine::SceneObject* light = ChildOf(flyStarUI, "GiftLighting"))
        Platform::Tween::Scale(light, Engine::Vector3{}, 0.8f * FlyTime);
    if (Engine::SceneObject* image = ChildOf(flyStarUI, "Image_Star"))
        Platform::Tween::RotateAround(image, Engine::Vector3::Forward(), 144.0f, FlyTime);
    Platform::Tween::Scale(flyStarUI.Get(), {0.5f, 0.5f, 0.5f}, FlyTime);
    Engine::SceneObject* target = ChildOf(progressBarUI, "star");
    // Without a target the star still shrinks and turns, but stays in its place.
    if (!target)
        return;
    const Engine::Vector3 p0 = flyStarUI->GetTransform().Position();
    const Engine::Vector3 p1 = target->GetTransform().Position();
    const float dx = p1.x - p0.x;
    const float dy = p1.y - p0.y;
    // The middle points lie on the far side of the start from the target in height. From (0, 0) to
    // (100, 200) they are (33, -80) and (66, -60), so the star dips first and then swings up to
    // the bar.
    const Engine::Vector3 a{p0.x + 0.33f * dx, p0.y - 0.4f * dy, p0.z};
    const Engine::Vector3 b{p0.x + 0.66f * dx, p0.y - 0.3f * dy, p0.z};
    Platform::Tween::MoveSpline(flyStarUI.Get(), {p0, p0, a, b, p1, p1}, FlyTime, Engine::Space::World);
}

Engine::Routine GameFinishedStarView::ProcessEffect(Engine::Ref<GameFinishedStarView> self)
{
    // The reference is a by-value parameter, so the coroutine keeps its own copy across the waits.
    if (!self)
        co_return;
    // Picks the resting x of both panels: 230 instead of 126.7324 for the bar, 100 instead of 0
    // for the profile.
    const bool iphoneX = GameGlobalData::IsIphoneX();
    const int maxStar = self->recordStateModel ? self->recordStateModel->MaxStar() : 0;
    self->ShowProfileRows();
    SetLocalX(self->progressBarUI, BarHiddenX);
    SetLocalX(self->profileUI, ProfileHiddenX);
    ProgressBarControl* bar = self->progressBarUI ? self->progressBarUI->GetComponent<ProgressBarControl>() : nullptr;
    // The bar is used again after several waits, so it is held by a reference that can be tested
    // then, not by the raw pointer.
    Engine::Ref<ProgressBarControl> barRef(bar);
    // Drawn before the count goes up, so the bar starts at the old value and can grow later.
    if (bar)
        bar->updateStatus(self->curStarNum, maxStar);
    // With a maximum of 5, a count of 4 becomes 5 and 5 stays 5. The inner max keeps the upper
    // bound from falling below 0, which std::clamp does not allow.
    self->curStarNum = std::clamp(self->curStarNum + 1, 0, std::max(maxStar, 0));
    if (self->starUI)
        self->starUI->GetTransform().SetLocalScale(self->recordScale);
    self->PlaceOnStarIcon();
    PlayStarParticle(self->flyStarUI);
    // The glows start at zero size so that they can grow once LightDelay has passed.
    for (const SceneRef& owner : {self->flyStarUI, self->flyIconUI})
        if (Engine::SceneObject* light = ChildOf(owner, "GiftLighting"))
            light->GetTransform().SetLocalScale(Engine::Vector3{});
    self->StartFall();
    co_yield Engine::WaitForSeconds{LightDelay};

    for (const SceneRef& owner : {self->flyStarUI, self->flyIconUI})
        if (Engine::SceneObject* light = ChildOf(owner, "GiftLighting"))
            Platform::Tween::Scale(light, Engine::Vector3::One(), 0.3f);
    // Together with the wait before it, this ends 0.2 seconds before the fall does, so the bar
    // slides in during the last bounce.
    co_yield Engine::WaitForSeconds{FallTime - LightDelay - 0.2f};

    if (self->progressBarUI)
        Platform::Tween::MoveLocalX(self->progressBarUI.Get(), iphoneX ? 230.0f : 126.7324f, SlideTime)
            .SetEase(Ease::OutBack);
    // Outlasts the 0.3 second slide and also the rest of the fall, so the flight's move does not
    // compete with the fall's.
    co_yield Engine::WaitForSeconds{0.35f};

    PlayStarParticle(self->flyStarUI);
    co_yield Engine::WaitForSeconds{0.01f};

    self->StartFlight();
    co_yield Engine::WaitForSeconds{FlyTime};

    // The flight has taken its full time, so the star vanishes on arrival as the bar's particles
    // and animation start.
    if (self->flyStarUI)
        self->flyStarUI->SetActive(false);
    if (self->progressBarUI) {
        if (auto* particle = self->progressBarUI->GetComponentInChildren<Engine::ParticleSystem>())
            particle->Play();
        if (auto* animation = self->progressBarUI->GetComponentInChildren<Engine::Animation>())
            animation->Play();
    }
    Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_04);
    // Passes the raised count, against the old one drawn at the beginning.
    if (barRef)
        barRef->setProgressPrecent(self->curStarNum, maxStar);
    co_yield Engine::WaitForSeconds{0.3f};

    if (self->profileUI)
        Platform::Tween::MoveLocalX(self->profileUI.Get(), iphoneX ? 100.0f : 0.0f, SlideTime).SetEase(Ease::OutBack);
    co_yield Engine::WaitForSeconds{0.35f};
    co_yield Engine::WaitForSeconds{FlyTime};

    Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_08);
    if (self->flyIconUI)
        self->flyIconUI->SetActive(false);
    // Only the first particle system is stopped, and only if the list has one.
    if (!self->profileParticles.empty() && self->profileParticles.front())
        self->profileParticles.front()->Stop();
    co_yield Engine::WaitForSeconds{0.4f};

    if (self->profileUI)
        Platform::Tween::MoveLocalX(self->profileUI.Get(), ProfileHiddenX, SlideTime).SetEase(Ease::InBack);
    if (self->progressBarUI)
        Platform::Tween::MoveLocalX(self->progressBarUI.Get(), BarHiddenX, SlideTime).SetEase(Ease::InBack);
    // Lets both panels finish sliding out before Finish closes the modal.
    co_yield Engine::WaitForSeconds{SlideTime};

    // These are found only in Start, so a sequence begun after this point would leave the star and
    // icon where they are instead of placing them on the star icon.
    self->starUI = nullptr;
    self->uiCamera = nullptr;
    self->popupUICamera = nullptr;
    self->Finish();
}

} // namespace Game
