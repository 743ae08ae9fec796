/*
 * Runs a balloon from its rise to its removal. PlayIn floats it up and starts an endless bob,
 * FixedUpdate decides when the tapping hand appears, and OnClick hands over to PlayOut, which
 * sends the letter off and starts the removal timer. The hand's timing lives in static members, so
 * a change made by one balloon reaches the others. OnLetterArrived reads flags that PlayOut sets,
 * so they must be set before it runs.
 */
#include "game/scenes/map/GameMapMissionLetterButton.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameMapUI.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameMapMissionLetterButton, Engine::Component, Quorvane::WeppUINormalButton>
    s_type("GameMapMissionLetterButton", [](Engine::TypeBuilder<GameMapMissionLetterButton>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_balloon", &GameMapMissionLetterButton::m_balloon)
            .Field("m_letter", &GameMapMissionLetterButton::m_letter)
            .Field("m_parent", &GameMapMissionLetterButton::m_parent)
            .Field("m_particle", &GameMapMissionLetterButton::m_particle)
            .Field("m_particle1", &GameMapMissionLetterButton::m_particle1)
            .Field("m_particle2", &GameMapMissionLetterButton::m_particle2)
            .Field("m_handTips", &GameMapMissionLetterButton::m_handTips);
    });

// Seconds for the rise and for one half of the bob, the depth of the bob in local units, and the
// seconds the hand waits once the balloon has arrived.
constexpr float FloatInTime = 2.0f;
constexpr float BobTime = 1.5f;
constexpr float BobDepth = 20.0f;
constexpr float TipsDelay = 2.0f;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

} // namespace

void GameMapMissionLetterButton::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUINormalButton::DeclareInjections(in);
    in(MissionClickSignal);
    in(StateModel);
}

std::shared_ptr<GameRecordStateModel> GameMapMissionLetterButton::Record() const
{
    // Falls back to the mission controller's record when none was injected. The result can still
    // be null, which FixedUpdate checks.
    return StateModel ? StateModel : MissionController::GetInstance().Record();
}

void GameMapMissionLetterButton::Start()
{
    WeppUINormalButton::Start();
    SetActive(m_particle, false);
    SetActive(m_particle1, false);
    SetActive(m_particle2, false);
    SetActive(m_handTips, false);
}

void GameMapMissionLetterButton::PlayIn()
{
    FreshAllowShowTips(false);
    SetActive(m_particle, false);
    SetActive(m_particle1, false);
    Platform::Tween::CancelAll(GetSceneObject());
    Engine::Transform& transform = GetTransform();
    // The resting place is wherever the balloon stands now, so whoever creates it must position it
    // before calling PlayIn. The rise then starts one screen height lower: with y at 100 and a
    // height of 1920 it starts at -1820.
    const Engine::Vector3 place = transform.LocalPosition();
    transform.SetLocalPosition(
        Engine::Vector3{place.x, place.y - static_cast<float>(Engine::Screen::Height()), place.z});
    Quorvane::WeppAudio::PlaySound("sound_effect/ballon_fly-0.51");
    Engine::Ref<GameMapMissionLetterButton> self(this);
    Platform::Tween::MoveLocal(GetSceneObject(), place, FloatInTime)
        .SetEase(Platform::Tween::Ease::InOutSine)
        .OnComplete([self, place] {
            if (!self)
                return;
            // The bob swings between the resting height and 20 units below it, 1.5 s each way,
            // until PlayOut cancels it.
            Platform::Tween::MoveLocalY(self->GetSceneObject(), place.y - BobDepth, BobTime)
                .SetEase(Platform::Tween::Ease::InOutSine)
                .SetLoopPingPong(-1);
            self->FreshAllowShowTips(true);
        });
}

void GameMapMissionLetterButton::FreshAllowShowTips(bool allow)
{
    // The hand is allowed only while there are no missions. The wait restarts from now, so a later
    // balloon's arrival also pushes back the shared time.
    m_allowShowTips = allow && GameMapUI::MissionCount() == 0;
    if (m_allowShowTips)
        m_time = Engine::Time::GameTime() + TipsDelay;
}

void GameMapMissionLetterButton::FixedUpdate()
{
    // Clearing the shared flag as well as hiding the hand lets the hint come back once the
    // progress or time bonus is over.
    if (GameMapUI::isProgress || GameMapUI::isTimeBouns) {
        SetActive(m_handTips, false);
        m_showHandTips = false;
        return;
    }
    std::shared_ptr<GameRecordStateModel> record = Record();
    if (!record || !m_allowShowTips || m_showHandTips || m_isCreate)
        return;
    // Until the first task is complete the hand shows at once; after that it waits for m_time.
    if (!record->IsFirstTaskComplete() || Engine::Time::GameTime() >= m_time) {
        SetActive(m_handTips, true);
        m_showHandTips = true;
    }
}

void GameMapMissionLetterButton::OnClick()
{
    FreshAllowShowTips(false);
    SetActive(m_handTips, false);
    WeppUINormalButton::OnClick();
    PlayOut();
}

void GameMapMissionLetterButton::PlayOut()
{
    if (m_isCreate)
        return;
    // Set before anything starts, so a second tap during the flight cannot launch the letter
    // twice. It also keeps FixedUpdate from showing the hand on a departing balloon.
    m_isCreate = true;
    SetActive(m_particle, true);
    Platform::Tween::CancelAll(GetSceneObject());
    if (m_letter)
        Platform::Tween::Scale(m_letter.Get(), Engine::Vector3{0, 0, 0}, FlyTime)
            .SetEase(Platform::Tween::Ease::InOutSine);
    Quorvane::WeppAudio::PlaySound("sound_effect/ballon_tap_hearts_flying-0.55");
    // With no position callback set, the letter flies to the zero vector.
    const Engine::Vector3 target = MissionButtonPosAction ? MissionButtonPosAction() : Engine::Vector3{};
    Engine::Ref<GameMapMissionLetterButton> self(this);
    if (m_parent)
        Platform::Tween::Move(m_parent.Get(), target, FlyTime)
            .SetEase(Platform::Tween::Ease::InOutSine)
            .OnComplete([self] {
                if (self)
                    self->OnLetterArrived();
            });
    if (MissionClickSignal)
        MissionClickSignal->Dispatch();
    // The count is read after the dispatch, so it includes whatever the signal's listeners
    // changed. Both flags are true only when the count equals the maximum.
    m_addExp = m_playParticle = GameMapUI::MissionCount() == MissionController::MISSION_MAX_COUNT;
    if (m_particle2) {
        m_particle2->SetActive(true);
        if (auto* particle = m_particle2->GetComponent<Engine::ParticleSystem>())
            particle->Play();
    }
    SetActive(m_balloon, false);
    // Without a parent object there is no flight to wait for, so arrival is reported now;
    // otherwise it comes after 0.8 s, well before the removal at 2.3 s.
    if (!m_parent)
        OnLetterArrived();
    // The letter's callbacks are the creating map UI's, taken now: a later balloon resets them.
    std::function<void(GameMapMissionLetterButton*)> destroy = DestoryMissionButtonAction;
    Platform::Tween::DelayedCall(
        DestroyDelay,
        [self, destroy] {
            if (self && destroy)
                destroy(self.Get());
        },
        GetSceneObject());
}

void GameMapMissionLetterButton::OnLetterArrived()
{
    if (m_playParticle) {
        SetActive(m_particle1, true);
        Quorvane::WeppAudio::PlaySound("sound_effect/button_click_03");
    }
    SetActive(m_particle, false);
    if (MissionButtonClickAction)
        MissionButtonClickAction(m_addExp);
}

} // namespace Game
