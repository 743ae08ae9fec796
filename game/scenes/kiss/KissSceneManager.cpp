/*
 * Runs the kiss practice for one character. initCharacter shows the room and pillow of the
 * character's sex, hands the rig, idle data and opening shot to the practice base, and may start
 * the cupid's tip. A tapped action reaches PlayAction, KissOf turns it into a Kiss for that sex,
 * and PlayKiss repeats it until isFinish is set. The tip holds isCanClickBtn false while it runs,
 * and TakesTaps reports that flag. ShowHandTip saves the cupid's rotation and scale, which
 * RemoveListeners restores through ResetCupidPosition.
 */
#include "game/scenes/kiss/KissSceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/dressup/AnimationConfig.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/GameCenterRecordModel.h"
#include "game/shell/WeppStoryDialogDB.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppSignals.h"

#include <optional>

namespace Game {
namespace {

using Manager = KissSceneManager;

const Engine::TypeRegistrar<Manager, Engine::Component, PracticeSceneBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_kiss("KissSceneManager", [](Engine::TypeBuilder<Manager>& t) {
        PracticeSceneBase::PracticeFields<Manager>(t);
        // The strings are the registered field names, separate from the C++ identifiers: renaming
        // a member alone leaves its registered name as it was.
        t.Field("girlScene", &Manager::girlScene)
            .Field("boyScene", &Manager::boyScene)
            .Field("kissAirParticle", &Manager::kissAirParticle)
            .Field("kissHandParticle", &Manager::kissHandParticle)
            .Field("kissPillowParticle", &Manager::kissPillowParticle)
            .Field("kissAirParticle_Gril", &Manager::kissAirParticle_Gril)
            .Field("kissHandParticle_Gril", &Manager::kissHandParticle_Gril)
            .Field("kissPillowParticle_Gril", &Manager::kissPillowParticle_Gril)
            .Field("m_GirlPillowAnimation", &Manager::m_GirlPillowAnimation)
            .Field("m_BoyPillowAnimation", &Manager::m_BoyPillowAnimation)
            .Field("handTip", &Manager::handTip)
            .Field("handTip1", &Manager::handTip1)
            .Field("cupidPos", &Manager::cupidPos);
    });

constexpr const char* LogPrefix = "KissSceneManager->";
constexpr float CupidFlyInTime = 0.5f;
constexpr float DialogTime = 1.0f;
const Engine::Vector3 DialogPosition{352, 556, 0};
const Engine::Vector3 HandTipPosition{519, 62, 0};

// The cast shares the config's own entry and makes no copy, so a write through the result would
// change that entry for every other user.
std::shared_ptr<Quorvane::QzAnimationData> Use(const AnimationConfig::Entry& entry)
{
    return std::const_pointer_cast<Quorvane::QzAnimationData>(entry);
}

void ShowObject(Engine::Component* component)
{
    if (component)
        component->GetSceneObject()->SetActive(true);
}

} // namespace

KissAnimationData::KissAnimationData(bool isGirl)
{
    if (isGirl) {
        m_basicData = {Use(AnimationConfig::PRACTICE_KISS_STANDBY_PLAYER)};
        m_PoseData = {Use(AnimationConfig::PRACTICE_KISS_POSE01_PLAYER),
                      Use(AnimationConfig::PRACTICE_KISS_POSE02_PLAYER)};
    } else {
        m_basicData = {Use(AnimationConfig::PRACTICE_KISS_STANDBY_PLAYER01)};
        m_PoseData = {Use(AnimationConfig::PRACTICE_KISS_POSE01_PLAYER01),
                      Use(AnimationConfig::PRACTICE_KISS_POSE02_PLAYER01)};
    }
}

// From the starting count of 2, the first call leaves 1 and the second 0, both giving a standby;
// the third gives the pose and sets the count back to 2.
std::shared_ptr<Quorvane::QzAnimationData> KissAnimationData::GetNextAnimData()
{
    if (random_count <= 0) {
        random_count = 2;
        return m_PoseData.empty() ? nullptr : m_PoseData.front();
    }
    --random_count;
    if (m_basicData.empty())
        return nullptr;
    // The index relies on Range excluding its upper bound: with the constructor's single standby
    // entry the call is Range(0, 1) and has to give 0.
    return m_basicData[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_basicData.size())))];
}

void Manager::initCharacter()
{
    GameGenericSceneBase::initCharacter();
    const bool girl = IsGirl();
    // Only the matching room is switched on; the other keeps the state the scene gave it.
    SetActive(girl ? girlScene : boyScene, true);
    ShowObject(girl ? m_GirlPillowAnimation.Get() : m_BoyPillowAnimation.Get());
    SetUpPractice(girl ? GirlAnimatorPath : BoyAnimatorPath, std::make_shared<KissAnimationData>(girl), StandbyShot);
    // Comes last, so the tip's ban on taps is set after the panel has been set up.
    ShowFirstFlowTip();
}

void Manager::OnActionTap()
{
    if (Engine::SceneObject* tip = handTip1.Get(); tip && tip->ActiveSelf())
        tip->SetActive(false);
}

// One pass of a kiss lasts its wait plus its pause: the girl's blown kiss takes 3.2 + 1.0 = 4.2 s.
// A type that is no kiss gives nullopt, on which PlayAction ends without touching the character.
std::optional<Manager::Kiss> Manager::KissOf(ActionType type) const
{
    const bool girl = IsGirl();
    switch (type) {
    case ActionType::KissAir:
        if (girl)
            return Kiss{kissAirParticle_Gril.Get(),
                        "practice",
                        Use(AnimationConfig::PRACTICE_KISS_AIR_PLAYER),
                        nullptr,
                        3.2f,
                        1.0f};
        return Kiss{kissAirParticle.Get(),
                    "practice_air",
                    Use(AnimationConfig::PRACTICE_KISS_AIR_PLAYER01),
                    nullptr,
                    3.667f,
                    1.0f};
    case ActionType::KissHand:
        // The girl's pause of 0 makes PlayKiss start the next pass straight after the 5.267 s
        // wait; the boy's pass takes 3.967 + 1.0 = 4.967 s.
        if (girl)
            return Kiss{kissHandParticle_Gril.Get(),
                        "practice_hand",
                        Use(AnimationConfig::PRACTICE_KISS_HAND_PLAYER),
                        nullptr,
                        5.267f,
                        0.0f};
        return Kiss{kissHandParticle.Get(),
                    "practice_hand",
                    Use(AnimationConfig::PRACTICE_KISS_HAND_PLAYER01),
                    nullptr,
                    3.967f,
                    1.0f};
    // The pillow kisses alone fill the pillow pointer; for the others it is null and PlayKiss
    // skips the pillow.
    case ActionType::KissPillow:
        if (girl)
            return Kiss{kissPillowParticle_Gril.Get(),
                        "practice_pillow",
                        Use(AnimationConfig::PRACTICE_KISS_PILLOW_PLAYER),
                        m_GirlPillowAnimation.Get(),
                        2.33f,
                        2.0f};
        return Kiss{kissPillowParticle.Get(),
                    "practice_pillow",
                    Use(AnimationConfig::PRACTICE_KISS_PILLOW_PLAYER01),
                    m_BoyPillowAnimation.Get(),
                    2.8f,
                    2.0f};
    default:
        return std::nullopt;
    }
}

Engine::Routine Manager::PlayAction(ActionType type)
{
    // The kiss is built outside the yield: a braced temporary with a shared entry inside a yield
    // expression is not safe with every compiler's coroutines.
    std::optional<Kiss> kiss = KissOf(type);
    if (!kiss)
        co_return;
    // The achievement counts the first pillow kiss of a visit only.
    if (type == ActionType::KissPillow && !isKissPillow) {
        isKissPillow = true;
        GameCenterData::Instance().PillowKisser();
    }
    // PlayKiss takes the kiss by value, so the inner routine holds its own copy and its own share
    // of the entry.
    co_yield PlayKiss(*kiss);
}

// isFinish is read only at the top of a pass. If the bar fills one second into a pass, that pass
// still runs through its wait and pause; if it is already full on entry, nothing plays.
Engine::Routine Manager::PlayKiss(Kiss kiss)
{
    // The pointers stay valid across passes: the particles and pillows belong to the scene, whose
    // routines end with it.
    while (!isFinish) {
        if (kiss.particle)
            kiss.particle->Play();
        PlayRig(kiss.shot);
        PlayCharacter(kiss.entry);
        if (kiss.pillow) {
            // Stopping first makes the pillow begin again with each pass, in step with the
            // character's entry.
            kiss.pillow->Stop();
            kiss.pillow->Play();
        }
        co_yield Engine::WaitForSeconds{kiss.wait};
        if (kiss.particle)
            kiss.particle->Stop();
        if (kiss.pause > 0)
            co_yield Engine::WaitForSeconds{kiss.pause};
    }
}

void Manager::PlayStandby()
{
    PlayCharacter(StandbyClip);
    PlayRig(StandbyShot);
}

// Without a record model the first task counts as not complete, so the tip runs. Taps are refused
// from this moment, and only the end of ShowHandTip allows them again.
void Manager::ShowFirstFlowTip()
{
    if (recordStateModel && recordStateModel->IsFirstTaskComplete())
        return;
    isCanClickBtn = false;
    StartRoutine(ShowHandTip());
}

// Counted from the start, the cupid is placed at 3.0 s, its bubble opens at 3.5 s, and the hint
// and the taps come at 4.5 s. A missing cupid, dialog service or hint skips its own step only,
// because the last line has to be reached for taps to return.
Engine::Routine Manager::ShowHandTip()
{
    co_yield Engine::WaitForSeconds{TipDelay};
    CreateCupidEntity();
    if (Quorvane::WeppRoleEntity* cupid = m_CupidRole.Get()) {
        Engine::Transform& place = cupid->GetTransform();
        cupid->GetSceneObject()->SetActive(true);
        // Rotation and scale are saved before they are changed. The position is not saved, since
        // ResetCupidPosition sends the cupid to the world origin.
        m_cupidRotation = place.LocalEulerAngles();
        m_cupidScale = place.LocalScale();
        m_cupidMoved = true;
        // The marker gives x and y only; depth is always CupidDepth. Without a marker the cupid
        // stands at (0, 0, -2).
        Engine::Vector3 target{0, 0, CupidDepth};
        if (Engine::SceneObject* spot = cupidPos.Get()) {
            target.x = spot->GetTransform().Position().x;
            target.y = spot->GetTransform().Position().y;
        }
        place.SetPosition(target);
        place.SetLocalEulerAngles(m_cupidRotation + Engine::Vector3{0, 180, 0});
        place.SetLocalScale({CupidScale, CupidScale, CupidScale});
    } else {
        Engine::Debug::LogWarning(std::string(LogPrefix) + "ShowHandTip: no cupid to fly in; the tip goes on");
    }
    co_yield Engine::WaitForSeconds{CupidFlyInTime};

    if (CupidAnimCtrl && CupidAnimCtrl->Animator())
        CupidAnimCtrl->Animator()->Play(CupidFlyState);
    StoryDialogData dialog = WeppStoryDialogDB::IntroDJData(StoryPerfabType::Right, {CupidTipKey});
    dialog->itemRootPosition = DialogPosition;
    dialog->autoClose = false;
    dialog->hasMask = false;
    dialog->tipEnable = false;
    dialog->canClickDialogClose = true;
    // The dialog routine is started and not awaited, so the hint follows one second later even
    // while the bubble is still open.
    if (WeppStoryDialogManager* dialogs = WeppStoryDialogManager::Instance())
        StartRoutine(dialogs->ShowDialog(dialog));
    else
        Engine::Debug::LogWarning(std::string(LogPrefix) + "ShowHandTip: no story dialog service; no cupid bubble");
    co_yield Engine::WaitForSeconds{DialogTime};

    if (Engine::SceneObject* tip = handTip.Get()) {
        tip->GetTransform().SetLocalPosition(HandTipPosition);
        tip->SetActive(true);
    }
    isCanClickBtn = true;
}

void Manager::RemoveListeners()
{
    GameGenericSceneBase::RemoveListeners();
    Quorvane::WeppSignals::WeppCloseAllStoryDialog.Dispatch();
    ResetCupidPosition();
}

// The flag keeps this from writing the default rotation and scale over a cupid the tip never
// moved, and makes a second call do nothing.
void Manager::ResetCupidPosition()
{
    Quorvane::WeppRoleEntity* cupid = m_CupidRole.Get();
    if (!cupid || !m_cupidMoved)
        return;
    Engine::Transform& place = cupid->GetTransform();
    place.SetPosition(Engine::Vector3::Zero());
    place.SetLocalEulerAngles(m_cupidRotation);
    place.SetLocalScale(m_cupidScale);
    m_cupidMoved = false;
}

} // namespace Game
