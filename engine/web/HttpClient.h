#pragma once

// One HTTP or HTTPS exchange, made by the game's HTTP module. The module holds the HTTP and TLS
// libraries; it is loaded on the first exchange, so a start of the game that makes none (the
// shipped game on local data) never loads them. Blocking: call it from a worker thread, or where
// the caller may wait.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Http {

struct Call {
    std::string origin; // scheme://host[:port]
    std::string method = "GET";
    std::string target = "/"; // the path and query, sent as they are
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The connection, each read and each write may take this long; zero: the library's own.
    std::chrono::milliseconds timeout{0};
    bool followRedirects = false;
    // Escape what a path may not hold (spaces, say) in the target instead of sending it as it is.
    bool encodeTarget = false;
    // Each piece of the answer's body as it arrives, with the length announced (0 unknown); false
    // ends the exchange. Without it the body is kept in the answer.
    std::function<bool(const char* data, size_t length, uint64_t total)> receive;
    // The bytes received of the answer so far and its announced length; false ends the exchange.
    std::function<bool(uint64_t current, uint64_t total)> progress;
};

struct Answer {
    bool answered = false; // false: no answer came, `error` says why
    // Not a failure of the connection: the module could not be loaded or its library failed.
    bool failedInside = false;
    std::string error;
    int status = 0;
    std::string version; // "HTTP/1.1"
    std::string reason;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body; // when the call took no `receive`

    // The first value of a header, by its name in any case; null when there is none.
    const std::string* Header(std::string_view name) const;
};

Answer Send(const Call& call);

// The module's entry point, of this type, under the name EntryName.
using SendFunction = void (*)(const Call* call, Answer* answer);
inline constexpr const char* EntryName = "HouseHttpSend";

} // namespace Engine::Http
