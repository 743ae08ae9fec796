#pragma once

// The game-services face that the cover page asks about the age gate: whether the player chose an
// age, storing one, and showing the gate. The chosen age is kept in the stored settings under
// "AgeGateAge". Showing the gate only logs until the age-gate popup exists.

#include "engine/core/Debug.h"
#include "engine/settings/StoredSettings.h"

namespace Vostrel::Publishing {

class WeppGcGpgsService {
public:
    static constexpr const char* AgeKey = "AgeGateAge";

    static WeppGcGpgsService& Instance()
    {
        static WeppGcGpgsService instance;
        return instance;
    }

    bool AgeGateAgeSelected() const { return Engine::StoredSettings::HasKey(AgeKey); }
    int AgeGateAge() const { return Engine::StoredSettings::GetInt(AgeKey); }
    void SetAgeGateAge(int age) { Engine::StoredSettings::SetInt(AgeKey, age); }
    void ShowAgeGatePopup()
    {
        Engine::Debug::Log("WeppGcGpgsService->ShowAgeGatePopup: the age gate is not built yet");
    }
};

} // namespace Vostrel::Publishing
