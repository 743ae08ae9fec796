#pragma once

// The eight dating places: each hands the couple to the couple control and stands it on its own
// spot (local to the couple's parent).

#include "game/scenes/dating/DateGameSceneManagerBase.h"

namespace Game {

class DateGameParkSceneManager : public DateGameSceneManagerBase {
public:
    static constexpr Engine::Vector3 Spot{0.1f, 0, -2.7f};
    void SetRolePosition() override;
};

class DateGameNightclubSceneManager : public DateGameSceneManagerBase {
public:
    static constexpr Engine::Vector3 Spot{0, 0, -2};
    void SetRolePosition() override;
};

class DateGameHomeSceneManager : public DateGameSceneManagerBase {
public:
    static constexpr Engine::Vector3 Spot{0.16f, 0, -2.32f};
    void SetRolePosition() override;
};

class DateGameCinemaSceneManager : public DateGameSceneManagerBase {
public:
    static constexpr Engine::Vector3 Spot{-0.05f, 0.02f, -0.92f};
    void SetRolePosition() override;
};

class DateGameRestaurantSceneManager : public DateGameSceneManagerBase {
public:
    static constexpr Engine::Vector3 Spot{0, 0, -2.26f};
    void SetRolePosition() override;
};

class DateGameStorySceneManager : public DateGameSceneManagerBase {
public:
    static constexpr Engine::Vector3 Spot{0.6f, 0, 0.3f};
    void SetRolePosition() override;
};

class DateGameGYMSceneManager : public DateGameSceneManagerBase {
public:
    static constexpr Engine::Vector3 Spot{0.18f, 0, -0.82f};
    void SetRolePosition() override;
    // Every onlooker wears gym clothes.
    void SetDateGameObserverData(DateGameObserverBase& observer) override;
    // The same for every onlooker made so far.
    void SetDateGameObserverData() override;
};

class DateGameShoppingSceneManager : public DateGameSceneManagerBase {
public:
    static constexpr Engine::Vector3 Spot{0, 0, -2.7f};
    void SetRolePosition() override;
};

} // namespace Game
