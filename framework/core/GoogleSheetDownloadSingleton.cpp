/*
 * Fetches the text behind an address, choosing the route by prefix: https is refused, http goes
 * through the engine's request, and everything else is read as a local file. A failure returns
 * nothing, and an http answer counts only with status 200.
 */
#include "framework/core/GoogleSheetDownloadSingleton.h"

#include "engine/web/HttpClient.h"

namespace Vostrel::detail {

std::optional<std::string> FetchText(const std::string& url, std::string& error)
{
    const std::string http = "http://";
    if (url.rfind("https://", 0) == 0) {
        error = "secure addresses are not supported by this build";
        return std::nullopt;
    }
    if (url.rfind(http, 0) != 0) {
        const std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
        std::optional<std::string> text = Engine::Files::ReadAllText(path);
        if (!text)
            error = "cannot read " + path;
        return text;
    }
    // The search starts behind the scheme, so its own slashes are not taken for the path. A host
    // followed by /a/b splits before /a.
    const size_t pathStart = url.find('/', http.size());
    const std::string host = url.substr(0, pathStart);
    const std::string target = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    Engine::Http::Call call;
    call.origin = host;
    call.target = target;
    call.followRedirects = true;
    call.encodeTarget = true;
    Engine::Http::Answer answer = Engine::Http::Send(call);
    if (!answer.answered) {
        error = answer.error;
        return std::nullopt;
    }
    if (answer.status != 200) {
        error = "status " + std::to_string(answer.status);
        return std::nullopt;
    }
    return std::move(answer.body);
}

} // namespace Vostrel::detail
