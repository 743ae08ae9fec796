/*
 * Runs the dance as routines over the current character, its camera rig and the practice panel.
 * initCharacter readies all three; a tap on an action button stores the move and starts
 * ShowAction, which has the panel hide the button and then repeats PlayDanceAnimation until
 * MissionComplete sets isFinish. m_ShowAction marks a running dance, so later taps can at most set
 * off another burst. Rig, controller, entries and pass lengths are picked through IsGirl.
 */
#include "game/scenes/dance/DanceSceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/record/GameGlobalData.h"
#include "game/scenes/practice/PracticeUIButtonControl.h"
#include "game/shell/ProgressModule.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/ui/QzCharacterAnimation.h"

#include <array>
#include <utility>

namespace Game {
namespace {

using Manager = DanceSceneManager;

// A pointer to an inherited member has the type of the class that declares it, so the first three
// fields are cast to members of Manager to match the builder.
const Engine::TypeRegistrar<Manager, Engine::Component, GameGenericSceneBase, Quorvane::WeppGenericSceneBase>
    s_dance("DanceSceneManager", [](Engine::TypeBuilder<Manager>& t) {
        // The scene base's fields, then the dance scene's own.
        t.Field("BackSceneID", static_cast<WeppSceneID Manager::*>(&Manager::BackSceneID))
            .Field("nextSceneId", static_cast<WeppSceneID Manager::*>(&Manager::nextSceneId))
            .Field("nextButton", static_cast<Engine::Ref<Engine::SceneObject> Manager::*>(&Manager::nextButton))
            .Field("girlUIButton", &Manager::girlUIButton)
            .Field("boyUIButton", &Manager::boyUIButton)
            .Field("girlCameraFollow", &Manager::girlCameraFollow)
            .Field("boyCameraFollow", &Manager::boyCameraFollow)
            .Field("handTipNextButton", &Manager::handTipNextButton);
    });

constexpr const char* LogPrefix = "DanceSceneManager->";

// The catalogue's entries are shared and read-only; the player takes them as plain requests.
std::shared_ptr<Quorvane::QzAnimationData> Use(const AnimationConfig::Entry& entry)
{
    // The cast shares ownership and copies nothing, so a write through the result would change the
    // catalogue's entry for all its users.
    return std::const_pointer_cast<Quorvane::QzAnimationData>(entry);
}

// The table holds the addresses of the catalogue's entries, not copies, so they are read when a
// move is played and not during static initialisation, whose order between source files is not
// fixed. Each length belongs to the entry before it: one pass of Dance02 takes 4.1 s for a girl
// and 5.6 s for a boy.
const std::array<Manager::DanceMove, 5> DanceMoves{{
    {ActionType::Dance01, "dance_01", &AnimationConfig::DANCE_01_PLAYER, 5.13f, &AnimationConfig::DANCE_01_PLAYER01,
     5.833f},
    {ActionType::Dance02, "dance_02", &AnimationConfig::DANCE_02_PLAYER, 4.1f, &AnimationConfig::DANCE_02_PLAYER01,
     5.6f},
    {ActionType::Dance03, "dance_03", &AnimationConfig::DANCE_03_PLAYER, 6.033f, &AnimationConfig::DANCE_03_PLAYER01,
     4.8f},
    {ActionType::Dance04, "dance_04", &AnimationConfig::DANCE_04_PLAYER, 4.567f, &AnimationConfig::DANCE_04_PLAYER01,
     4.5f},
    {ActionType::Dance05, "dance_05", &AnimationConfig::DANCE_05_PLAYER, 5.5f, &AnimationConfig::DANCE_05_PLAYER01,
     6.0f},
}};

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* shown = object.Get())
        shown->SetActive(active);
}

// A missing role and a role without an animation both give null, so callers need just one check.
Quorvane::QzCharacterAnimation* AnimationOf(Quorvane::WeppRoleEntity* role)
{
    return role ? role->Animation() : nullptr;
}

} // namespace

DanceAnimationData::DanceAnimationData(bool isGirl)
{
    if (isGirl)
        SetGirlAnim();
    else
        SetBoyAnim();
}

void DanceAnimationData::SetGirlAnim()
{
    // Both lists hold the same standby entry, so idle and pose picks look alike until another
    // entry is added to one of them.
    m_basicData = {Use(AnimationConfig::DANCE_STANDBY_PLAYER)};
    m_PoseData = {Use(AnimationConfig::DANCE_STANDBY_PLAYER)};
}

void DanceAnimationData::SetBoyAnim()
{
    m_basicData = {Use(AnimationConfig::DANCE_STANDBY_PLAYER01)};
    m_PoseData = {Use(AnimationConfig::DANCE_STANDBY_PLAYER01)};
}

std::shared_ptr<Quorvane::QzAnimationData> DanceAnimationData::GetNextAnimData()
{
    // The count runs 2, 1, 0: two calls pick from the idle list, the third returns the pose entry
    // and sets the count back to 2. An empty idle list still uses up its two turns, returning null
    // each time.
    if (random_count > 0) {
        --random_count;
        if (m_basicData.empty())
            return nullptr;
        // The index relies on Range leaving out its upper end: with one entry, Range(0, 1) has to
        // give 0.
        return m_basicData[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_basicData.size())))];
    }
    random_count = 2;
    return m_PoseData.empty() ? nullptr : m_PoseData.front();
}

// The result points into the static table, so a routine may keep the move by reference across its
// waits.
const Manager::DanceMove* Manager::FindMove(ActionType type)
{
    for (const DanceMove& move : DanceMoves)
        if (move.type == type)
            return &move;
    return nullptr;
}

void Manager::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameGenericSceneBase::DeclareInjections(in);
    in(generateStarSingal);
}

bool Manager::IsGirl() const
{
    // Asked afresh on each call, so the answer follows the current role; without global data each
    // call logs the warning again.
    if (gameGlobalData)
        return gameGlobalData->CurRoleIsGirl();
    Engine::Debug::LogWarning(std::string(LogPrefix) + "no global data; the dancer is taken for a girl");
    return true;
}

void Manager::initCharacter()
{
    GameGenericSceneBase::initCharacter();
    SetUpDancer();
}

void Manager::SetUpDancer()
{
    // A missing role is logged but does not stop the set-up: the rig, the button panel and the
    // practice panel are still made ready, and the steps on the animation are skipped.
    Quorvane::WeppRoleEntity* role = m_CurRole.Get();
    if (role)
        role->GetSceneObject()->SetActive(true);
    else
        Engine::Debug::LogError(std::string(LogPrefix) + "initCharacter: no main character to dance");
    const bool girl = IsGirl();
    Quorvane::QzCharacterAnimation* animation = AnimationOf(role);
    if (Quorvane::CameraFollow* rig = Rig())
        rig->GetSceneObject()->SetActive(true);
    if (animation)
        animation->SetAnimatorController(girl ? GirlAnimatorPath : BoyAnimatorPath);
    PlayRig(StandbyClip);
    if (animation) {
        auto idle = std::make_shared<DanceAnimationData>(girl);
        animation->SetAutoSwithEnable(true);
        animation->SetAnimationData(idle);
        // The first entry comes from the same rotation object that was just handed over, so it
        // already uses up one of the two idle picks before the pose entry.
        animation->Play(idle->GetNextAnimData());
    }
    SetActive(girl ? girlUIButton : boyUIButton, true);
    m_UIButtonControl = Engine::FindObjectOfType<PracticeUIButtonControl>();
    if (m_UIButtonControl)
        m_UIButtonControl->Init();
    else
        Engine::Debug::LogError(std::string(LogPrefix) + "initCharacter: the scene has no practice panel");
}

void Manager::OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName)
{
    if (auto* action = dynamic_cast<ActionPlayAnimationButton*>(button)) {
        // Returning before the fields are written keeps the last accepted button and action
        // unchanged when a tap is refused.
        if (m_UIButtonControl && m_UIButtonControl->IsGenerateBubble())
            return;
        m_CurClickButton = action;
        m_ActionType = action->GymType();
        StartRoutine(ShowAction(Engine::Ref<ActionPlayAnimationButton>(action)));
    }
    // Reached by accepted action taps as well, so the base also hears of them after the move's
    // routine has been started.
    GameGenericSceneBase::OnButtonClickWithButtonName(button, buttonName);
}

Engine::Routine Manager::ShowAction(Engine::Ref<ActionPlayAnimationButton> button)
{
    // The flag stays set until the mission is complete, because the dance repeats until then. A
    // tap on a different button in that time therefore ends here without changing the move.
    if (m_ShowAction) {
        // The playing move's button, shown again, sets off another burst; the move goes on.
        if (button && button.Get() == m_CurPlayingAnimationButton.Get())
            co_yield ButtonAction(button);
        co_return;
    }
    co_yield ButtonAction(button);
    m_ShowAction = true;
    m_CurPlayingAnimationButton = button;
    if (m_UIButtonControl)
        m_UIButtonControl->SetActionBtnStatus(button.Get());
    // The idle rotation is held off while the move repeats and let in again afterwards, so that it
    // does not replace the move between passes.
    SetAutoSwitch(false);
    // An action without a move, or a mission already complete, plays no pass and falls through to
    // the standby at once.
    if (const DanceMove* move = FindMove(m_ActionType))
        co_yield PlayDanceAnimation(*move);
    SetAutoSwitch(true);
    m_ShowAction = false;
    // Dancer and rig go back to standby together, so that the camera does not keep following a
    // move that has ended.
    PlayDancer(Use(IsGirl() ? AnimationConfig::DANCE_STANDBY_PLAYER : AnimationConfig::DANCE_STANDBY_PLAYER01));
    PlayRig(StandbyClip);
}

// Waits for the end of the frame even when there is nothing to hide, so the caller never goes on
// within the same step.
Engine::Routine Manager::ButtonAction(Engine::Ref<ActionPlayAnimationButton> button)
{
    if (m_UIButtonControl && button)
        m_UIButtonControl->HideActionBtn(button.Get());
    co_yield Engine::WaitForEndOfFrame{};
}

Engine::Routine Manager::PlayDanceAnimation(const DanceMove& move)
{
    // The flag is read between passes, so a pass under way is danced to its end: if the mission
    // completes 2 s into a girl's Dance01 (5.13 s), the dance stops about 3.1 s later. Camera clip
    // and character entry are restarted together on each pass, which keeps them in step.
    while (!isFinish) {
        const bool girl = IsGirl();
        PlayRig(move.cameraClip);
        PlayDancer(Use(*(girl ? move.girlEntry : move.boyEntry)));
        co_yield Engine::WaitForSeconds{girl ? move.girlSeconds : move.boySeconds};
    }
}

void Manager::SceneComplete()
{
    // Nothing shows yet at this point, since the routine begins with its wait; the base's
    // completion runs meanwhile.
    StartRoutine(ShowHandTip());
    GameGenericSceneBase::SceneComplete();
}

Engine::Routine Manager::ShowHandTip()
{
    co_yield Engine::WaitForSeconds{HandTipDelay};
    SetActive(handTipNextButton, true);
}

void Manager::MissionComplete()
{
    GameGenericSceneBase::MissionComplete();
    isFinish = true;
}

// Chosen anew on each call and null when the scene has not set that rig, so callers check the
// result.
Quorvane::CameraFollow* Manager::Rig() const { return (IsGirl() ? girlCameraFollow : boyCameraFollow).Get(); }

void Manager::PlayRig(const std::string& clip)
{
    if (Quorvane::CameraFollow* rig = Rig())
        rig->Play(clip, 0);
}

void Manager::PlayDancer(std::shared_ptr<Quorvane::QzAnimationData> entry)
{
    if (Quorvane::QzCharacterAnimation* animation = AnimationOf(m_CurRole.Get()))
        animation->Play(std::move(entry));
}

void Manager::SetAutoSwitch(bool enable)
{
    if (Quorvane::QzCharacterAnimation* animation = AnimationOf(m_CurRole.Get()))
        animation->SetAutoSwithEnable(enable);
}

} // namespace Game
