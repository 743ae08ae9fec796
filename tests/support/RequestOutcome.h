#pragma once

// What a game-server request handed its callback, for tests that start requests on a stepped
// engine and look at the answer once it has come.

#include "online/sync/ServerProtocol.h"

#include <memory>
#include <string>
#include <utility>

namespace Testing {

struct RequestOutcome {
    // How often the callback ran: a request calls back exactly once.
    int calls = 0;
    Vostrel::Server::RequestResult result = Vostrel::Server::RequestResult::Ok;
    std::string text;
};

// A request callback that counts its calls into the outcome and keeps the last result and text.
inline auto RecordInto(std::shared_ptr<RequestOutcome> outcome)
{
    return [outcome = std::move(outcome)](Vostrel::Server::RequestResult result, std::string text) {
        ++outcome->calls;
        outcome->result = result;
        outcome->text = std::move(text);
    };
}

} // namespace Testing
