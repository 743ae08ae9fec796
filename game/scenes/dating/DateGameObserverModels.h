#pragma once

// The stationary onlookers shown as a fixed model: a hidden stand-in character is their role (the
// marks follow its head bone), and the model under the onlooker plays the onlooker's controller.

#include "game/scenes/dating/DateGameObserverStationary.h"

#include <string>

namespace Quorvane {
class WeppRoleControl;
}

namespace Game {

class DateGameObserverModelStationary : public DateGameObserverStationary {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // The stand-in character.
    void CreateRoleEntity() override;
    // The prop, then the model.
    void CreateProp() override;

    const std::string& ModelPath() const { return m_ModelPath; }

    Engine::Ref<Quorvane::WeppRoleControl> RoleCtrl;

protected:
    DateGameObserverModelStationary(ObserverType type, std::string modelPath, bool ownControllerCopy = false);

private:
    std::string m_ModelPath;
    bool m_OwnControllerCopy;
};

class DateGameObserverGirlSleep : public DateGameObserverModelStationary {
public:
    DateGameObserverGirlSleep() : DateGameObserverModelStationary(ObserverType::Girl_Sleep, "npc_woman") {}
};

class DateGameObserverBoyFat : public DateGameObserverModelStationary {
public:
    DateGameObserverBoyFat() : DateGameObserverModelStationary(ObserverType::Fat_Boy, "gym_boy_fat") {}
};

class DateGameObserverBoyStrong : public DateGameObserverModelStationary {
public:
    DateGameObserverBoyStrong() : DateGameObserverModelStationary(ObserverType::Storng_Boy, "gym_boy_muscle") {}
};

class DateGameObserverWomanCoffee : public DateGameObserverModelStationary {
public:
    DateGameObserverWomanCoffee() : DateGameObserverModelStationary(ObserverType::OldLady_Coffee, "npc_principal") {}
};

// The one model onlooker whose model gets a controller copy of its own.
class DateGameObserverWomanReadBook : public DateGameObserverModelStationary {
public:
    DateGameObserverWomanReadBook()
        : DateGameObserverModelStationary(ObserverType::OldLady_ReadBook, "npc_principal", true)
    {
    }
};

class DateGameObserverPoliceInShop : public DateGameObserverModelStationary {
public:
    DateGameObserverPoliceInShop() : DateGameObserverModelStationary(ObserverType::Police_Shop, "npc_police") {}
};

// The sleeping policeman's prop is his model, with its own copy of the prop's controller.
class DateGameObserverPoliceSleep : public DateGameObserverModelStationary {
public:
    DateGameObserverPoliceSleep() : DateGameObserverModelStationary(ObserverType::Police_Sleep, "") {}
    void CreateProp() override;
};

// Has a role control at hand but builds its character the ordinary way.
class DateGameObserverWomanJuice : public DateGameObserverStationary {
public:
    DateGameObserverWomanJuice() : DateGameObserverStationary(ObserverType::Woman_Juice) {}
    void DeclareInjections(Platform::Ioc::Injections& in) override;

    Engine::Ref<Quorvane::WeppRoleControl> RoleCtrl;
};

} // namespace Game
