/*
 * Declares one class per dating place, each a direct child of DateGameSceneManagerBase. None adds
 * fields, so the state of a running level lives in the base classes, and a place varies only
 * through the virtual hooks it overrides.
 */
#pragma once

// The eight dating places: each places the couple on its own spot.

#include "game/dating/scene/DateGameSceneManagerBase.h"

namespace Game {

// The override keyword makes the compiler reject the class if the base hook changes its signature,
// instead of quietly leaving a separate method.
class DateGameParkSceneManager : public DateGameSceneManagerBase {
public:
    void SetRolePosition() override;
};

class DateGameNightclubSceneManager : public DateGameSceneManagerBase {
public:
    void SetRolePosition() override;
};

class DateGameHomeSceneManager : public DateGameSceneManagerBase {
public:
    void SetRolePosition() override;
};

class DateGameCinemaSceneManager : public DateGameSceneManagerBase {
public:
    void SetRolePosition() override;
};

class DateGameRestaurantSceneManager : public DateGameSceneManagerBase {
public:
    void SetRolePosition() override;
};

class DateGameStorySceneManager : public DateGameSceneManagerBase {
public:
    void SetRolePosition() override;
};

// The one place with a second hook, for the onlookers' data as well as the couple's spot.
class DateGameGYMSceneManager : public DateGameSceneManagerBase {
public:
    void SetRolePosition() override;
    void SetDateGameObserverData() override;
};

class DateGameShoppingSceneManager : public DateGameSceneManagerBase {
public:
    void SetRolePosition() override;
};

} // namespace Game
