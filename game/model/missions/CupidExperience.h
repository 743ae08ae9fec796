#pragma once

// What the mission records tell the cupid level: a finished task, mission, popped balloon or
// mission bonus. The cupid level control answers it (CupidLevelExperience); a test may put a
// receiver of its own in its place.

#include "studio/core/WeppIds.h"

#include <memory>

namespace Game {

enum class ECompeleteMissionType : int32_t { Task = 0, Mission = 1, Balloon = 2, BounsExp = 3 };

class ICupidExperience {
public:
    virtual ~ICupidExperience() = default;
    virtual void CompeleteMission(ECompeleteMissionType type, WeppSceneID scene, bool hasGoldTask) = 0;

    // A test's receiver while one is set, else the cupid level control.
    static ICupidExperience& Current();
    // A test's receiver; null puts the cupid level control back.
    static void SetForTest(std::shared_ptr<ICupidExperience> receiver);
};

} // namespace Game
