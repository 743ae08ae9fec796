/*
 * Dresses the character in randomly picked sportswear and plays the gym exercises. PlayAction
 * turns an action type into a camera shot, clips and wait times, then waits for the routine that
 * plays them. Exercises with a closing part go through PlayPropExercise, which holds until
 * isFinish is set and then plays that part out. The flag is only read here, so whoever ends the
 * exercise has to set it.
 */
#include "game/scenes/gym/GymSceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/dressup/AnimationConfig.h"
#include "game/model/dressup/GameDressupData.h"
#include "game/model/record/GameGlobalData.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"

#include <optional>

namespace Game {
namespace {

using Manager = GymSceneManager;

const Engine::TypeRegistrar<Manager, Engine::Component, PracticeSceneBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_gym("GymSceneManager", [](Engine::TypeBuilder<Manager>& t) {
        PracticeSceneBase::PracticeFields<Manager>(t);
        t.Field("dumbbellAnimator", &Manager::dumbbellAnimator)
            .Field("boyDumbbellAnimator", &Manager::boyDumbbellAnimator)
            .Field("hoopAnimator", &Manager::hoopAnimator)
            .Field("bicycleAnimator", &Manager::bicycleAnimator);
    });

constexpr const char* LogPrefix = "GymSceneManager->";
constexpr float BicycleTurn = 60.0f;

// The cast removes const but makes no copy: the result shares the configuration's own entry, and a
// change made through it would reach every user of that entry.
std::shared_ptr<Quorvane::QzAnimationData> Use(const AnimationConfig::Entry& entry)
{
    return std::const_pointer_cast<Quorvane::QzAnimationData>(entry);
}

template <size_t N> std::string PickFrom(const std::array<const char*, N>& list)
{
    // Range leaves out its upper bound for integers, so a list of 12 gives the indices 0 to 11.
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(N)))];
}

void ShowProp(Engine::Animator* prop, const char* state)
{
    // A null prop is allowed, since some exercises have none; BodyBuilding02Girl passes null.
    if (!prop)
        return;
    prop->GetSceneObject()->SetActive(true);
    prop->Play(state);
}

void HideProp(Engine::Animator* prop)
{
    if (prop)
        prop->GetSceneObject()->SetActive(false);
}

} // namespace

// The girl's lists hold complete item ids, with only chosen variants of each garment, so they are
// used as they stand.
const std::array<const char*, 12> Manager::girlTopList{"girl_top_002_001", "girl_top_002_002", "girl_top_002_004",
                                                       "girl_top_003_001", "girl_top_003_003", "girl_top_003_004",
                                                       "girl_top_008_001", "girl_top_008_003", "girl_top_008_004",
                                                       "girl_top_010_001", "girl_top_010_002", "girl_top_010_003"};
const std::array<const char*, 12> Manager::girlBottomList{
    "girl_bottom_001_001", "girl_bottom_001_003", "girl_bottom_001_004", "girl_bottom_002_001",
    "girl_bottom_002_003", "girl_bottom_002_004", "girl_bottom_003_001", "girl_bottom_003_002",
    "girl_bottom_003_003", "girl_bottom_022_001", "girl_bottom_022_003", "girl_bottom_022_004"};
const std::array<const char*, 9> Manager::girlShoesList{
    "girl_shoes_003_001", "girl_shoes_003_002", "girl_shoes_003_004", "girl_shoes_004_001", "girl_shoes_004_003",
    "girl_shoes_004_004", "girl_shoes_013_001", "girl_shoes_013_002", "girl_shoes_013_003"};
// The boy's lists hold stems without a variant number; PickSportswear adds it.
const std::array<const char*, 2> Manager::boyTopList{"boy_top_012", "boy_top_008"};
const std::array<const char*, 3> Manager::boyBottomList{"boy_bottom_004", "boy_bottom_012", "boy_bottom_003"};
const std::array<const char*, 2> Manager::boyShoesList{"boy_shoes_001", "boy_shoes_005"};

// Members are initialised in the order they are declared, so m_StandbyData must be declared before
// m_PoseData, which copies it as its only pose.
GymAnimationData::GymAnimationData(bool isGirl)
    : m_StandbyData(Use(isGirl ? AnimationConfig::GYM_STANDBY_PLAYER : AnimationConfig::GYM_STANDBY_PLAYER01)),
      m_PoseData{m_StandbyData}
{
}

void Manager::initCharacter()
{
    GameGenericSceneBase::initCharacter();
    const bool girl = IsGirl();
    SetUpPractice(girl ? GirlAnimatorPath : BoyAnimatorPath, std::make_shared<GymAnimationData>(girl), StandbyClip);
    DressSportswear();
}

// Gives a top, a bottom and shoes, in that order, each drawn on its own, so the pieces need not
// match in number or colour.
std::vector<std::string> Manager::PickSportswear(bool girl)
{
    if (girl)
        return {PickFrom(girlTopList), PickFrom(girlBottomList), PickFrom(girlShoesList)};
    std::vector<std::string> picked{PickFrom(boyTopList), PickFrom(boyBottomList), PickFrom(boyShoesList)};
    // Range(1, 5) gives 1 to 4, so "boy_top_012" with a 3 becomes "boy_top_012_003".
    for (std::string& stem : picked)
        stem += "_00" + std::to_string(Engine::Random::Range(1, 5));
    return picked;
}

void Manager::DressSportswear()
{
    m_sportswear = PickSportswear(IsGirl());
    Quorvane::WeppRoleEntity* role = m_CurRole.Get();
    Quorvane::WeppRoleDress* dress = role ? role->Dress() : nullptr;
    if (!dress) {
        Engine::Debug::LogError(std::string(LogPrefix) + "DressSportswear: no character dress to put sportswear on");
        return;
    }
    // This test comes before recording is switched off, so giving up here leaves the character's
    // recording state alone.
    if (dress->DressIsLoading()) {
        Engine::Debug::LogWarning(std::string(LogPrefix) + "DressSportswear: the dress is still changing; " +
                                  "the character keeps what it wears");
        return;
    }
    // The sportswear is the gym's own: the saved dress stays what it was.
    const bool recording = role->IsDressRecordActive();
    role->SetIsDressRecordActive(false);
    std::optional<GameRoleID> roleId;
    if (gameGlobalData)
        roleId = gameGlobalData->CurGameRoleId();
    // The callback may run after the character is gone, so it holds a reference it can test. It
    // captures the role id by value and not this, so it does not need the manager to be alive
    // either.
    Engine::Ref<Quorvane::WeppRoleEntity> dressed = role;
    dress->AddDressItem(m_sportswear, [dressed, recording, roleId](const Quorvane::WeppDressItemModelSetList&) {
        Quorvane::WeppRoleEntity* entity = dressed.Get();
        if (!entity)
            return;
        entity->SetIsDressRecordActive(recording);
        if (roleId)
            GameDressupData::ReplaceDoubleMaterials(entity, *roleId);
    });
}

// Each case waits for its routine, so PlayAction ends when the exercise does. A type without a
// case ends at once and plays nothing.
Engine::Routine Manager::PlayAction(ActionType type)
{
    const bool girl = IsGirl();
    switch (type) {
    case ActionType::Dumbbell:
        if (girl)
            co_yield PlayPropExercise({Rig(), "gym_dumbbell", dumbbellAnimator.Get(), "gym_dumbbell_01", "gym_dumbbell",
                                       5.067f, "player_dumbbell01 (2)", "gym_dumbbell01 (2)", 0.7f});
        else
            co_yield PlayPropExercise({Rig(), "gym_dumbbell", boyDumbbellAnimator.Get(), "player01_dumbbell",
                                       "gym_dumbbell01", 4.367f, "player01_dumbbell (2)", "gym_dumbbell01 (2)", 0.7f});
        break;
    case ActionType::Hoop:
        // After isFinish the hoop still needs its closing clip of 3.133 seconds, much longer than
        // the 0.7 of the dumbbells.
        co_yield PlayPropExercise({girlCameraFollow.Get(), "gym_hula_hoop", hoopAnimator.Get(), "gym_hoop_01",
                                   "gym_hula_hoop", 4.2f, "gym (1)", "gym_hula_hoop (2)", 3.133f});
        break;
    case ActionType::Bicycle:
        co_yield PlayBicycleAnimation();
        break;
    case ActionType::BodyBuilding01:
        // Plays for 4.533 seconds and ends by itself, whatever isFinish says.
        co_yield PlayOnce("gym_bodybuilding01", "gym_bodybuilding01", 4.533f);
        break;
    case ActionType::BodyBuilding02:
        co_yield PlayBodyBuilding02Animation();
        break;
    case ActionType::BodyBuilding03:
        co_yield PlayOnce("gym_bodybuilding03", "gym_bodybuilding03", 3.833f);
        break;
    case ActionType::BodyBuilding01Girl:
        co_yield PlayPropExercise({girlCameraFollow.Get(), "gym_dumbbell01", dumbbellAnimator.Get(),
                                   "player_dumbbell01", "gym_dumbbell01", 5.067f, "player_dumbbell01 (2)",
                                   "gym_dumbbell01 (2)", 0.7f});
        break;
    case ActionType::BodyBuilding02Girl:
        co_yield PlayPropExercise({girlCameraFollow.Get(), "gym_bodybuilding03", nullptr, nullptr,
                                   "gym_bodybuilding03_01", 3.8f, nullptr, "gym_bodybuilding03_03", 0.867f});
        break;
    default:
        break;
    }
}

// Plays the main part, holds, then plays the closing part. The main part lasts at least firstWait:
// with 5.067 seconds, a finish after 2 seconds takes effect at 5.067, and one after 9 seconds at
// about 9. The exercise is taken by value, so the routine keeps its own copy across the waits.
Engine::Routine Manager::PlayPropExercise(PropExercise exercise)
{
    PlayRig(exercise.rig, exercise.shot);
    ShowProp(exercise.prop, exercise.propState);
    PlayCharacter(exercise.clip);
    co_yield Engine::WaitForSeconds{exercise.firstWait};
    co_yield WaitUntilFinish();
    if (exercise.prop && exercise.closingPropState)
        exercise.prop->Play(exercise.closingPropState);
    PlayCharacter(exercise.closingClip);
    co_yield Engine::WaitForSeconds{exercise.closingWait};
    // The prop goes only after closingWait, so it stays in view while the closing clip plays.
    HideProp(exercise.prop);
}

Engine::Routine Manager::WaitUntilFinish()
{
    // Looks once a frame, and returns without waiting when the flag is already set.
    while (!isFinish)
        co_yield Engine::WaitForEndOfFrame{};
}

Engine::Routine Manager::PlayBicycleAnimation()
{
    // The character and the bicycle turn by the same 60 degrees before the ride, to stay lined up,
    // and go back to 0 only after the closing clip has ended.
    TurnBicycle(BicycleTurn);
    co_yield PlayPropExercise({Rig(), "gym_bicycle", bicycleAnimator.Get(), "gym_up", "gym_bicycle_up", 4.668f,
                               "gym_down", "gym_bicycle_down", 1.467f});
    TurnBicycle(0);
}

void Manager::TurnBicycle(float degrees)
{
    // Sets the local rotation outright instead of adding to it, so x and z become 0 and repeated
    // calls do not add up.
    if (Engine::SceneObject* character = CharacterObject())
        character->GetTransform().SetLocalEulerAngles({0, degrees, 0});
    if (Engine::Animator* bicycle = bicycleAnimator.Get())
        bicycle->GetTransform().SetLocalEulerAngles({0, degrees, 0});
}

// Uses the boy's camera rig whatever the character, and does not look at isFinish.
Engine::Routine Manager::PlayOnce(const char* shot, const char* clip, float wait)
{
    PlayRig(boyCameraFollow.Get(), shot);
    PlayCharacter(clip);
    co_yield Engine::WaitForSeconds{wait};
}

Engine::Routine Manager::PlayBodyBuilding02Animation()
{
    // The flag is looked at only between rounds of 5 seconds, so a finish after 7 seconds ends the
    // exercise at 10. If it is already set at the start, nothing plays.
    while (!isFinish)
        co_yield PlayOnce("gym_bodybuilding02", "gym_bodybuilding02", 5.0f);
}

void Manager::PlayStandby()
{
    // The same name serves for the character's clip and the camera shot, so the two must stay
    // named alike.
    PlayCharacter(StandbyClip);
    PlayRig(StandbyClip);
}

} // namespace Game
