/*
 * Runs the version handshake as a loop that holds start-up until the state becomes CanContinue.
 * Each turn either sends one version request or, while the flow is on hold, sleeps a second and
 * looks again. The response handler and the dialog's buttons do not resume the routine themselves;
 * they write _handshakeState, which the loop reads on its next turn. A failure passes from
 * HandleHandshakeResponse through HandleErrorResponse to ShowDialog, and the player's choice comes
 * back as a new state.
 */
#include "online/sync/GameConnector.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/scenes/GeneralDialogService.h"

#include <optional>

namespace Vostrel::Server {

namespace {

const Engine::TypeRegistrar<GameConnector, Engine::Component, IModule> s_type("GameConnector", [](auto& t) {
    t.template Field<int>("loadingStage", &GameConnector::loadingStage);
});

constexpr const char* MaintenanceTitle = "Server under maintenance";
constexpr const char* MaintenanceMessage = "Server is under maintenance. Please try again in 1 hour.";
constexpr int32_t UpdateRequiredCode = 17;

} // namespace

Engine::Routine GameConnector::ModuleInitializer()
{
    Engine::Debug::Log("Handshake Start ------------");
    _dialogService = m_serviceResolver ? m_serviceResolver->Get<IGeneralDialogService>() : nullptr;
    _handshakeState = HandshakeLoopState::TryHandshake;
    _connectionHandler = std::make_unique<ConnectionHandler>();
    // The version request needs no stored token, so no database is given.
    _connectionHandler->Init(nullptr, this, Settings());
    while (_handshakeState != HandshakeLoopState::CanContinue) {
        if (_handshakeState == HandshakeLoopState::TryHandshake) {
            Engine::Routine request = SendVersionRequest();
            co_yield std::move(request);
        } else {
            // A choice made in the dialog is noticed by this poll, so it can take up to a second
            // to have an effect.
            co_yield Engine::WaitForSeconds{1.0f};
        }
    }
    Engine::Debug::Log("Handshake end ------------");
}

Engine::Routine GameConnector::SendVersionRequest()
{
    // The handler calls back after its last attempt, so a round of failed attempts leads to one
    // dialog, not one for each attempt.
    return _connectionHandler->SendRequest(RequestType::GetVersion, [this](RequestResult result, std::string response) {
        HandleHandshakeResponse(result, std::move(response));
    });
}

void GameConnector::HandleHandshakeResponse(RequestResult result, std::string response)
{
    Engine::Debug::Log("HandleHandshakeResponse (result=" + RequestResultName(result) + ")\nresponse=" + response);
    if (result != RequestResult::Ok) {
        HandleErrorResponse(result, std::move(response));
        return;
    }
    _handshakeState = HandshakeLoopState::CanContinue;
    Engine::Debug::Log("HandleGetVersionResponse - no update required");
}

void GameConnector::HandleErrorResponse(RequestResult result, std::string response)
{
    Engine::Debug::Log("GameConnector.HandleErrorResponse (result=" + RequestResultName(result) +
                       ")\nresponse: " + response);
    std::string title;
    std::string message;
    switch (result) {
    case RequestResult::NoInternet:
        title = "Connection Error";
        message = "Unable to connect with server. Check you internet connection and try again";
        break;
    case RequestResult::OkWithErrorInside: {
        const std::optional<ServerErrorData> error = ReadServerError(response);
        if (error)
            Engine::Debug::Log("Handling server error message: " + error->ToString());
        // With code 17 the server's title is shown and its message field is treated as the address
        // of the update. An unreadable body or another code, say 18, falls through to the
        // maintenance text.
        if (error && error->code == UpdateRequiredCode) {
            title = error->title;
            message = "You must update your game - update initiated (url=" + error->message + ").";
        } else {
            title = MaintenanceTitle;
            message = MaintenanceMessage;
        }
        break;
    }
    case RequestResult::CantReachServer:
        title = MaintenanceTitle;
        message = MaintenanceMessage;
        break;
    default:
        break;
    }
    ShowDialog(std::move(title), std::move(message));
}

void GameConnector::ShowDialog(std::string title, std::string message)
{
    // Must come before the dialog is shown: set afterwards, it could overwrite a choice already
    // made and leave the loop waiting.
    _handshakeState = HandshakeLoopState::DisconnectedOnHold;
    auto data = std::make_shared<GeneralDialogData>();
    data->title = std::move(title);
    data->message = std::move(message);
    data->hasCloseButton = false;
    // The dialog may outlive the module; a choice made then is dropped.
    Engine::Ref<GameConnector> self = this;
    // Calling choose with a state does not set it; it returns the handler that does so when its
    // button is pressed, so both buttons share one piece of code.
    auto choose = [self](HandshakeLoopState state) {
        return [self, state] {
            if (GameConnector* connector = self.Get())
                connector->_handshakeState = state;
        };
    };
    data->buttons.push_back(std::make_shared<DialogButtonData>("Retry", choose(HandshakeLoopState::TryHandshake)));
    data->buttons.push_back(
        std::make_shared<DialogButtonData>("Continue without handshake", choose(HandshakeLoopState::CanContinue)));
    std::shared_ptr<IModalHandle> handle = _dialogService ? _dialogService->Show(data, true, false, false) : nullptr;
    if (!handle) {
        // Without a dialog no choice can come: waiting for one would hold start-up for good.
        Engine::Debug::LogError("GameConnector - the handshake failed and no dialog can be shown; start-up goes on "
                                "without handshake");
        _handshakeState = HandshakeLoopState::CanContinue;
    }
}

} // namespace Vostrel::Server
