/*
 * Logs the requested direction, then mutes or unmutes all sound layers together as the injected
 * flag says.
 */
#include "app/compose/PauseGameMusicCommand.h"

#include "engine/core/Debug.h"

namespace Vostrel {

void PauseGameMusicCommand::Execute()
{
    Engine::Debug::Log("PauseGameMusicCommand executed!");
    Engine::Debug::Log(mute ? "PauseGameMusicCommand - Attempting to mute game sounds"
                            : "PauseGameMusicCommand - Attempting to unmute game sounds");
    // Tested after the logs, so an attempt without a sound manager still leaves its direction
    // there.
    if (!soundManager) {
        Engine::Debug::LogWarning("PauseGameMusicCommand: no sound manager");
        return;
    }
    if (mute)
        soundManager->MuteAllLayers();
    else
        soundManager->UnMuteAllLayers(true);
}

} // namespace Vostrel
