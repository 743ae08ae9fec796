/*
 * Registers the eight dating level managers with the type registry and gives each its own
 * placement of the couple. The SetRolePosition overrides all go through one helper and differ only
 * in the spot they pass. That helper runs the base step first, then hands the roles to the couple
 * control and writes the position last, so the spot wins over whatever the earlier steps set. The
 * gym level also flags its onlookers, its overload for the whole list leaning on the one for a
 * single onlooker.
 */
#include "game/scenes/dating/DateGameSceneManagerPlaces.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/scenes/dating/DateGameKissRoleCtrl.h"
#include "game/scenes/dating/DateGameObserverBase.h"
#include "studio/characters/WeppRoleEntity.h"

namespace Game {
namespace {

// These objects do their work in their constructors during static initialisation; the code below
// does not refer to them. The template arguments give the class and then its bases.
const Engine::TypeRegistrar<DateGameParkSceneManager, Engine::Component, DateGameSceneManagerBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_park("DateGameParkSceneManager", DateGameSceneManagerBase::DescribeLevelFields<DateGameParkSceneManager>);
const Engine::TypeRegistrar<DateGameNightclubSceneManager, Engine::Component, DateGameSceneManagerBase,
                            GameGenericSceneBase, Quorvane::WeppGenericSceneBase>
    s_nightclub("DateGameNightclubSceneManager",
                DateGameSceneManagerBase::DescribeLevelFields<DateGameNightclubSceneManager>);
const Engine::TypeRegistrar<DateGameHomeSceneManager, Engine::Component, DateGameSceneManagerBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_home("DateGameHomeSceneManager", DateGameSceneManagerBase::DescribeLevelFields<DateGameHomeSceneManager>);
const Engine::TypeRegistrar<DateGameCinemaSceneManager, Engine::Component, DateGameSceneManagerBase,
                            GameGenericSceneBase, Quorvane::WeppGenericSceneBase>
    s_cinema("DateGameCinemaSceneManager", DateGameSceneManagerBase::DescribeLevelFields<DateGameCinemaSceneManager>);
const Engine::TypeRegistrar<DateGameRestaurantSceneManager, Engine::Component, DateGameSceneManagerBase,
                            GameGenericSceneBase, Quorvane::WeppGenericSceneBase>
    s_restaurant("DateGameRestaurantSceneManager",
                 DateGameSceneManagerBase::DescribeLevelFields<DateGameRestaurantSceneManager>);
const Engine::TypeRegistrar<DateGameStorySceneManager, Engine::Component, DateGameSceneManagerBase,
                            GameGenericSceneBase, Quorvane::WeppGenericSceneBase>
    s_story("DateGameStorySceneManager", DateGameSceneManagerBase::DescribeLevelFields<DateGameStorySceneManager>);
const Engine::TypeRegistrar<DateGameGYMSceneManager, Engine::Component, DateGameSceneManagerBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_gym("DateGameGYMSceneManager", DateGameSceneManagerBase::DescribeLevelFields<DateGameGYMSceneManager>);
const Engine::TypeRegistrar<DateGameShoppingSceneManager, Engine::Component, DateGameSceneManagerBase,
                            GameGenericSceneBase, Quorvane::WeppGenericSceneBase>
    s_shopping("DateGameShoppingSceneManager",
               DateGameSceneManagerBase::DescribeLevelFields<DateGameShoppingSceneManager>);

// Hands the couple to the couple control and stands both roles on the place's spot.
void PlaceCouple(DateGameSceneManagerBase& scene, Engine::Vector3 spot)
{
    // The qualified name bypasses virtual dispatch. A plain call would land in the override that
    // called this helper and recurse without end.
    scene.DateGameSceneManagerBase::SetRolePosition();
    // A control that is already set is kept. If none is found, the hand-over is skipped but the
    // roles are still placed.
    if (!scene.RoleCtrl)
        scene.RoleCtrl = scene.GetComponent<DateGameKissRoleCtrl>();
    if (DateGameKissRoleCtrl* couple = scene.RoleCtrl.Get())
        couple->AddKissRole(scene.MainRoleEntity.Get(), scene.LessRoleEntity.Get());
    // Both roles get the same local position, for example (0.1, 0, -2.7) in the park. A missing
    // role is skipped without holding back the other.
    for (Quorvane::WeppRoleEntity* role : {scene.MainRoleEntity.Get(), scene.LessRoleEntity.Get()})
        if (role)
            role->GetTransform().SetLocalPosition(spot);
}

} // namespace

// Spot is resolved in this class at compile time, so a single plain method in the base could not
// pick the right one.
void DateGameParkSceneManager::SetRolePosition() { PlaceCouple(*this, Spot); }

void DateGameNightclubSceneManager::SetRolePosition() { PlaceCouple(*this, Spot); }

void DateGameHomeSceneManager::SetRolePosition() { PlaceCouple(*this, Spot); }

void DateGameCinemaSceneManager::SetRolePosition() { PlaceCouple(*this, Spot); }

void DateGameRestaurantSceneManager::SetRolePosition() { PlaceCouple(*this, Spot); }

void DateGameStorySceneManager::SetRolePosition() { PlaceCouple(*this, Spot); }

void DateGameGYMSceneManager::SetRolePosition() { PlaceCouple(*this, Spot); }

void DateGameShoppingSceneManager::SetRolePosition() { PlaceCouple(*this, Spot); }

void DateGameGYMSceneManager::SetDateGameObserverData(DateGameObserverBase& observer)
{
    // The base fills in the data first, so the gym flag is the last value written.
    DateGameSceneManagerBase::SetDateGameObserverData(observer);
    observer.GymDress = true;
}

void DateGameGYMSceneManager::SetDateGameObserverData()
{
    DateGameSceneManagerBase::SetDateGameObserverData();
    // The loop walks Observers itself, so the call inside must not add or remove entries. Empty
    // references are passed over.
    for (const auto& observer : Observers)
        if (DateGameObserverBase* onlooker = observer.Get())
            SetDateGameObserverData(*onlooker);
}

} // namespace Game
