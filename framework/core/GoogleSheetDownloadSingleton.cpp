#include "framework/core/GoogleSheetDownloadSingleton.h"

#include <httplib.h>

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
    const size_t pathStart = url.find('/', http.size());
    const std::string host = url.substr(0, pathStart);
    const std::string target = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    try {
        httplib::Client client(host);
        client.set_follow_location(true);
        httplib::Result response = client.Get(target);
        if (!response) {
            error = httplib::to_string(response.error());
            return std::nullopt;
        }
        if (response->status != 200) {
            error = "status " + std::to_string(response->status);
            return std::nullopt;
        }
        return response->body;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace Vostrel::detail
