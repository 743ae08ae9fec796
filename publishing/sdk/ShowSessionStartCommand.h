#pragma once

// Shows the session-start publishing location, after the first scene load and on every session
// start signal. Inside the editor only when MirlSettingsData.IsShowingSessionStartInEditor.

#include "framework/kernel/GameCommand.h"

namespace Vostrel::Publishing {

class ShowSessionStartCommand : public GameCommand {
public:
    void Execute() override;
};

} // namespace Vostrel::Publishing
