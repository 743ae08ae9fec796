#pragma once

// The onlookers busy with a phone. Each picks its phone from its list once, when it initialises; the
// two girls also listen for the second pose of their pose-switching controller.

#include "game/scenes/dating/DateGameObserverStationary.h"

#include <string>
#include <vector>

namespace Game {

class DateGameObserverPhone : public DateGameObserverStationary {
public:
    void InitInfos() override;

    std::vector<std::string> _BoyPhone;
    std::vector<std::string> _GirlPhone;

protected:
    DateGameObserverPhone(ObserverType type, bool girlPhone) : DateGameObserverStationary(type), m_GirlPhone(girlPhone)
    {
    }

private:
    bool m_GirlPhone;
};

class DateGameObserverCallingMan : public DateGameObserverPhone {
public:
    DateGameObserverCallingMan();
};

class DateGameObserverBoySeatPlayPhone : public DateGameObserverPhone {
public:
    DateGameObserverBoySeatPlayPhone();
};

// A girl with a phone: her character's controller switches poses, and the second pose plays her
// pose sound.
class DateGameObserverGirlPhone : public DateGameObserverPhone {
public:
    void CreateRoleEntity() override;
    virtual void PlayPoseSound() {}

protected:
    using DateGameObserverPhone::DateGameObserverPhone;
};

class DateGameObserverGirlSeatPlayPhone : public DateGameObserverGirlPhone {
public:
    static constexpr const char* PoseSound = "sound_effect/camera_flash_selfie-2.18";

    DateGameObserverGirlSeatPlayPhone();
    void PlayPoseSound() override;
};

class DateGameObserverGirlStandPlayPhone : public DateGameObserverGirlPhone {
public:
    DateGameObserverGirlStandPlayPhone();
};

} // namespace Game
