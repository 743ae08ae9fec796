#pragma once

// HTTP(S) and file requests that run beside the frame loop. A request is set up (method, headers,
// body, time-out, expected content hash), sent, and then polled: the transfer runs on a worker
// thread (a local file is read when sent), and once a frame (the runtime's input phase) finished
// transfers are taken over on the main thread, where their results appear all at once and the
// operation completes. Routines wait by yielding the operation SendWebRequest returns.
//
// Only "http", "https" and "file" addresses are accepted; others fail at once with an error text.
// Header names and values with line breaks are refused, so a value cannot smuggle in headers.
// https peers are verified against the system's certificate store. A status of 400 or more is a
// protocol error (the body is still kept); a body that does not match the expected SHA-256 is a
// data error. Destroying or disposing a request aborts its transfer.
//
// No answer is trusted: a body past the size limit ends the transfer with an error; the whole
// transfer, not each read, has a deadline, after which the request is done with an error at the
// next poll while its worker winds down on its own; a redirect is followed (at most five times)
// to the same scheme, host and port, or to another place only when that is https or http on
// 127.0.0.1 and the request carries no headers of its own and no body, so that a token or a
// save never travels anywhere the caller did not name.

#include "engine/core/AsyncOperation.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Engine {

class AssetBundle;
namespace detail {
struct WebTransfer;
}

enum class WebRequestResult : int {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/x-www-form-urlencoded");
    // A POST of form fields, escaped form-style.
    static std::shared_ptr<WebRequest> PostForm(std::string url,
                                                const std::vector<std::pair<std::string, std::string>>& fields);
    // A bundle download. With a version (0 or more), a copy cached from this address at that
    // version is opened without downloading, and a downloaded one is cached under it.
    static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, int version = -1);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return m_url; }
    const std::string& Method() const { return m_method; }

    // Before sending. False, with an error, for a name or value with a line break or after sending.
    bool SetRequestHeader(std::string name, std::string value);
    // Seconds for the whole transfer; 0 keeps the default of 30.
    void SetTimeout(int seconds) { m_timeout = seconds > 0 ? seconds : 0; }
    // The most bytes of body taken; 0 keeps the default (DefaultMaxBodyBytes).
    void SetMaxBodyBytes(uint64_t bytes) { m_maxBodyBytes = bytes; }
    static constexpr uint64_t DefaultMaxBodyBytes = 32ull * 1024 * 1024;
    // The lowercase hex SHA-256 the body must have; empty for no check.
    void SetExpectedHash(std::string sha256) { m_expectedHash = std::move(sha256); }

    // Starts the transfer (once; later calls give the same operation).
    std::shared_ptr<AsyncOperation> SendWebRequest();
    void Abort();
    void Dispose() { Abort(); }

    bool IsDone() const { return m_result != WebRequestResult::InProgress; }
    WebRequestResult Result() const { return m_result; }
    // Empty on success.
    const std::string& Error() const { return m_error; }
    // 0 for a file or a failed connection.
    long ResponseCode() const { return m_status; }
    // "HTTP/1.1 200 OK"; also under the key "STATUS" of ResponseHeaders.
    const std::string& StatusLine() const { return m_statusLine; }
    const std::map<std::string, std::string>& ResponseHeaders() const { return m_headers; }
    // By name, ignoring case; empty when absent.
    std::string GetResponseHeader(std::string_view name) const;
    std::string Text() const { return std::string(m_data.begin(), m_data.end()); }
    const std::vector<uint8_t>& Data() const { return m_data; }
    // Live while the transfer runs.
    uint64_t DownloadedBytes() const;
    float DownloadProgress() const;
    // The body opened as an asset bundle (once); null, with an error, when it is not one.
    std::shared_ptr<AssetBundle> AssetBundleContent();

    // Takes over a finished transfer now; the frame hook does this once a frame.
    void Poll();
    // Blocks until the transfer ends, for tools without a frame loop.
    void WaitForCompletion();

    // Polls every request in flight; the runtime calls it once a frame.
    static void PollAll();
    // How many requests were sent and are not done yet (a stepped test waits for them between
    // frames, so that engine time does not run ahead of the transfers).
    static size_t InFlightCount();
    // Polls until no request in flight is left that has been waited for less than `budget` in
    // all (a request is waited for at most that long over every call, then left to finish beside
    // the frames): a stepped run waits so for fast answers, which then land at the same frames on
    // every run, while a slow server cannot hold the frames.
    static void WaitForFastTransfers(std::chrono::milliseconds budget);

private:
    WebRequest(std::string method, std::string url);
    void Finish(WebRequestResult result, std::string error);

    std::string m_method;
    std::string m_url;
    std::string m_body;
    std::string m_contentType;
    std::vector<std::pair<std::string, std::string>> m_requestHeaders;
    int m_timeout = 0;
    uint64_t m_maxBodyBytes = 0;
    std::string m_expectedHash;
    std::chrono::steady_clock::time_point m_deadline;
    std::chrono::steady_clock::duration m_waited{};

    std::shared_ptr<detail::WebTransfer> m_transfer;
    std::thread m_worker;
    std::shared_ptr<AsyncOperation> m_operation;

    WebRequestResult m_result = WebRequestResult::InProgress;
    std::string m_error;
    long m_status = 0;
    std::string m_statusLine;
    std::map<std::string, std::string> m_headers;
    std::vector<uint8_t> m_data;
    std::shared_ptr<AssetBundle> m_bundle;
    bool m_bundleTried = false;
    int m_bundleVersion = -1;
};

namespace Web {
// Form-style escaping of UTF-8 text: letters, digits and "*-._" stay, a space becomes "+",
// every other byte "%XX".
std::string EscapeURL(std::string_view text);
// The reverse; a broken "%" sequence is kept as it is.
std::string UnEscapeURL(std::string_view text);
} // namespace Web

} // namespace Engine
