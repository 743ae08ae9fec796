#pragma once

// The map's first-time introduction: when it ends, the game's first-time flow is over for good
// (the studio's global record keeps it).

#include "framework/kernel/GameView.h"

#include <memory>

namespace Quorvane {
class WeppGlobalRecordModel;
}

namespace Game {

class GameMapIntroManager : public Vostrel::GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // Marks the first-time flow over in the global record.
    void IntroEnd();

    std::shared_ptr<Quorvane::WeppGlobalRecordModel> globalRecordModel;
};

} // namespace Game
