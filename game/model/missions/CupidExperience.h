#pragma once

// What the mission records tell the cupid level: a finished task, mission, popped balloon or
// mission bonus. The cupid level control of the game scenes answers it once the composition root
// installs it; until then nothing is earned.

#include "studio/core/WeppIds.h"

#include <memory>

namespace Game {

enum class ECompeleteMissionType : int32_t { Task = 0, Mission = 1, Balloon = 2, BounsExp = 3 };

class ICupidExperience {
public:
    virtual ~ICupidExperience() = default;
    virtual void CompeleteMission(ECompeleteMissionType type, WeppSceneID scene, bool hasGoldTask) = 0;

    // The installed receiver, or null.
    static ICupidExperience* Current();
    // Null removes it.
    static void Install(std::shared_ptr<ICupidExperience> receiver);
};

} // namespace Game
