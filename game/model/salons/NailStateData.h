#pragma once

// The nail salon's saved row of items unlocked by a rewarded video, "nailStateData".

#include "framework/data/WeppLockableStateModel.h"
#include "studio/ui/WeppLockableStateData.h"

#include <string>

namespace Game {

class NailStateData : public Quorvane::WeppLockableStateData {
public:
    std::string GetStateName() const override { return "nailStateData"; }
    NailStateData Create() const { return NailStateData(); }
};

class NailStateModel : public Quorvane::WeppLockableStateModel<NailStateData> {
public:
    const NailStateData& Data() const { return _data; }
};

} // namespace Game
