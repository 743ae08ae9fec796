#pragma once

// The start-up module that asks the game server for its version. Start-up does not pass the
// module's stage until the server has answered with success or the player has chosen to go on
// without it: on a failure a dialog with a title and message chosen from the failure offers
// "Retry" (three more attempts) and "Continue without handshake". Nothing is stored and no update
// is started; the update case only tells the player. Where no dialog can be shown, the failure is
// logged and start-up goes on, since no choice could ever come.

#include "framework/kernel/Module.h"
#include "online/sync/ConnectionHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vostrel {
class IGeneralDialogService;
}

namespace Vostrel::Server {

enum class HandshakeLoopState : int32_t { TryHandshake = 0, DisconnectedOnHold = 1, CanContinue = 2 };

class GameConnector : public Module {
public:
    static constexpr const char* keyError = "error";

    // The version request's callback.
    void HandleHandshakeResponse(RequestResult result, std::string response);
    // Picks the dialog's title and message for a failed request and shows it.
    void HandleErrorResponse(RequestResult result, std::string response);
    // Holds the loop on a dialog with "Retry" and "Continue without handshake".
    void ShowDialog(std::string title, std::string message);

    HandshakeLoopState State() const { return _handshakeState; }

protected:
    Engine::Routine ModuleInitializer() override;
    // One version request on the handler, with the handler's attempts, calling back
    // HandleHandshakeResponse when it has ended.
    virtual Engine::Routine SendVersionRequest();
    // The server address and version headers: the "connection" configuration.
    virtual ConnectionSettings Settings() const { return ReadConnectionSettings(); }

    IGeneralDialogService* _dialogService = nullptr;
    HandshakeLoopState _handshakeState = HandshakeLoopState::TryHandshake;
    std::unique_ptr<ConnectionHandler> _connectionHandler;
};

} // namespace Vostrel::Server
