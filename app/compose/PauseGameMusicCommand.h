#pragma once

// Mutes every sound layer while native content plays, and unmutes them after. No signal runs it in
// this build (the studio's audio mute command answers the pause-music signal); configuration rows
// may bind it.

#include "framework/scenes/SoundManager.h"
#include "platform/ioc/Command.h"

#include <memory>

namespace Vostrel {

class PauseGameMusicCommand : public Platform::Ioc::Command {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(soundManager)(mute); }
    void Execute() override;

    std::shared_ptr<SoundManager> soundManager;
    bool mute = false;
};

} // namespace Vostrel
