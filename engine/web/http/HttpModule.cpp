// The game's HTTP module: the HTTP and TLS libraries behind Engine::Http::Send, in a shared module
// of its own that the web layer loads on the first exchange (engine/web/HttpClient.cpp).

#include "engine/web/HttpClient.h"

#include <httplib.h>

#include <exception>

namespace {

// Turns one Call into an httplib request, sends it through a client built for that call, and
// copies the outcome into the Answer. HouseHttpSend runs it inside a try block, so an exception
// becomes fields of the Answer instead of crossing the C boundary. The call blocks until the
// exchange ends; meanwhile the caller's receive and progress callbacks run, and either can stop
// the transfer by returning false.
void Exchange(const Engine::Http::Call& call, Engine::Http::Answer& answer)
{
    httplib::Client client(call.origin);
    // Zero or less leaves httplib's own defaults. The value bounds connecting, reading and writing
    // separately, so it does not limit the exchange as a whole.
    if (call.timeout.count() > 0) {
        client.set_connection_timeout(call.timeout);
        client.set_read_timeout(call.timeout);
        client.set_write_timeout(call.timeout);
    }
    client.set_follow_location(call.followRedirects);
    client.enable_server_certificate_verification(true);
    client.set_url_encode(call.encodeTarget);
    httplib::Request request;
    request.method = call.method;
    request.path = call.target;
    for (const auto& [name, value] : call.headers)
        request.headers.emplace(name, value);
    request.body = call.body;
    // With a receiver set, the body goes there in pieces and answer.body stays empty.
    if (call.receive)
        request.content_receiver = [&call](const char* data, size_t length, uint64_t, uint64_t total) {
            return call.receive(data, length, total);
        };
    if (call.progress)
        request.progress = [&call](uint64_t current, uint64_t total) { return call.progress(current, total); };
    httplib::Result result = client.send(request);
    // No response arrived. A 404 does not end here: it is copied below with its status.
    if (!result) {
        answer.error = httplib::to_string(result.error());
        return;
    }
    answer.answered = true;
    answer.status = result->status;
    answer.version = result->version;
    answer.reason = result->reason;
    for (const auto& header : result->headers)
        answer.headers.emplace_back(header.first, header.second);
    answer.body = std::move(result->body);
}

} // namespace

extern "C" __attribute__((visibility("default"))) void HouseHttpSend(const Engine::Http::Call* call,
                                                                     Engine::Http::Answer* answer)
{
    try {
        Exchange(*call, *answer);
    } catch (const std::exception& e) {
        *answer = {};
        // The reset above drops whatever Exchange had already copied.
        answer->failedInside = true;
        answer->error = e.what();
    } catch (...) {
        *answer = {};
        answer->failedInside = true;
        answer->error = "an unknown failure";
    }
}
