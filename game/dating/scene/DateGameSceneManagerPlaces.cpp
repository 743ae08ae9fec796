/*
 * Registers the eight dating places with the engine and defines their overrides. Each registrar is
 * a constant built during static initialisation, and each override calls the version in
 * DateGameSceneManagerBase, whose body is empty. The places therefore differ here in type and
 * registered name, not in behaviour. A new place needs a class in the header, a registrar and a
 * definition for each override it declares, or the link fails.
 */
#include "game/dating/scene/DateGameSceneManagerPlaces.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {

// The place itself comes first, then the types it is registered with; the list is the same for all
// eight places. The string repeats the class name exactly, and the compiler does not check that
// the two agree, so rename them together.
const Engine::TypeRegistrar<DateGameParkSceneManager, Engine::Component, DateGameSceneManagerBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_park("DateGameParkSceneManager");
const Engine::TypeRegistrar<DateGameNightclubSceneManager, Engine::Component, DateGameSceneManagerBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_nightclub("DateGameNightclubSceneManager");
const Engine::TypeRegistrar<DateGameHomeSceneManager, Engine::Component, DateGameSceneManagerBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_home("DateGameHomeSceneManager");
const Engine::TypeRegistrar<DateGameCinemaSceneManager, Engine::Component, DateGameSceneManagerBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_cinema("DateGameCinemaSceneManager");
const Engine::TypeRegistrar<DateGameRestaurantSceneManager, Engine::Component, DateGameSceneManagerBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_restaurant("DateGameRestaurantSceneManager");
const Engine::TypeRegistrar<DateGameStorySceneManager, Engine::Component, DateGameSceneManagerBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_story("DateGameStorySceneManager");
// The gym's extra override needs no entry here: virtual calls find it through the class itself.
const Engine::TypeRegistrar<DateGameGYMSceneManager, Engine::Component, DateGameSceneManagerBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_gym("DateGameGYMSceneManager");
const Engine::TypeRegistrar<DateGameShoppingSceneManager, Engine::Component, DateGameSceneManagerBase, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_shopping("DateGameShoppingSceneManager");

} // namespace

// The qualified name calls the base version directly. A plain SetRolePosition() would dispatch
// back to this override and recurse without end; the same holds for the places below.
void DateGameParkSceneManager::SetRolePosition() { DateGameSceneManagerBase::SetRolePosition(); }

void DateGameNightclubSceneManager::SetRolePosition() { DateGameSceneManagerBase::SetRolePosition(); }

void DateGameHomeSceneManager::SetRolePosition() { DateGameSceneManagerBase::SetRolePosition(); }

void DateGameCinemaSceneManager::SetRolePosition() { DateGameSceneManagerBase::SetRolePosition(); }

void DateGameRestaurantSceneManager::SetRolePosition() { DateGameSceneManagerBase::SetRolePosition(); }

void DateGameStorySceneManager::SetRolePosition() { DateGameSceneManagerBase::SetRolePosition(); }

void DateGameGYMSceneManager::SetRolePosition() { DateGameSceneManagerBase::SetRolePosition(); }

void DateGameShoppingSceneManager::SetRolePosition() { DateGameSceneManagerBase::SetRolePosition(); }

// The gym alone overrides this one; the other places inherit the base version directly.
void DateGameGYMSceneManager::SetDateGameObserverData() { DateGameSceneManagerBase::SetDateGameObserverData(); }

} // namespace Game
