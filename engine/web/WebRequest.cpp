/*
 * Runs web requests on worker threads and publishes their results on the main thread.
 * SendWebRequest copies the request into Params and starts Run, which follows redirects under one
 * deadline and a body limit and writes into a shared WebTransfer. Setting `finished` hands that
 * transfer over; PollAll, hooked into the input phase of the frame, then has Poll move the data
 * into the request, check the hash and complete the operation through Finish. File addresses take
 * the same path, but Run is called directly inside SendWebRequest. The worker never touches the
 * WebRequest itself, so the request's own fields need no lock.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/Debug.h"
#include "engine/core/Hex.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/ContentHash.h"
#include "engine/scene/Runtime.h"
#include "engine/web/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>

namespace Engine {

// Owned jointly by the request and its worker, so a detached worker can go on writing here after
// the request is gone. The atomics are used while the transfer runs: `abort` tells the worker to
// stop, `received` and `total` report progress back. The plain fields belong to the worker until
// `finished` is set.
struct detail::WebTransfer {
    std::atomic<bool> abort{false};
    std::atomic<bool> finished{false};
    std::atomic<uint64_t> received{0};
    std::atomic<uint64_t> total{0};
    // Written by the worker before `finished` is set, read by the main thread after.
    WebRequestResult result = WebRequestResult::InProgress;
    std::string error;
    long status = 0;
    std::string statusLine;
    std::map<std::string, std::string> headers;
    std::vector<uint8_t> data;
};

namespace {

constexpr int DefaultTimeout = 30;

struct Address {
    std::string scheme;
    std::string origin; // scheme://host[:port]
    std::string path;   // with the query; "/" at least
};

std::string Lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool ParseAddress(const std::string& url, Address& out, std::string& error)
{
    auto colon = url.find("://");
    if (colon == std::string::npos || colon == 0) {
        error = "not an address: '" + url + "'";
        return false;
    }
    out.scheme = Lower(url.substr(0, colon));
    if (out.scheme != "http" && out.scheme != "https" && out.scheme != "file") {
        error = "unsupported scheme '" + out.scheme + "' (only http, https and file are allowed)";
        return false;
    }
    std::string rest = url.substr(colon + 3);
    if (out.scheme == "file") {
        out.path = rest;
        return !rest.empty() || (error = "empty file address", false);
    }
    auto slash = rest.find_first_of("/?");
    std::string host = rest.substr(0, slash);
    if (host.empty()) {
        error = "no host in '" + url + "'";
        return false;
    }
    out.origin = out.scheme + "://" + host;
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (out.path.front() == '?')
        out.path = "/" + out.path;
    return true;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The worker's own copy of what it has to send. Run changes the method, body and address in it
// from one redirect to the next, which leaves the request's members as the caller set them.
struct Params {
    std::string method;
    Address address;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    int timeout = DefaultTimeout;
    uint64_t maxBodyBytes = WebRequest::DefaultMaxBodyBytes;
};

void ReadFile(detail::WebTransfer& t, const std::string& path);

// The path and query as sent: only the bytes a request line cannot carry (spaces, control
// bytes and non-ASCII) are percent-encoded. Escapes already in the address, and a "+" that a
// form-style escape wrote for a space, travel unchanged.
std::string RequestTarget(const std::string& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        // Works byte by byte: "/a b" becomes "/a%20b", and a two-byte UTF-8 character becomes two
        // escapes. A "%" is passed through, since escaping it again would turn "%20" into "%2520".
        if (c <= 0x20 || c >= 0x7F) {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

constexpr int MaxRedirects = 5;

// Other 3xx codes, 304 among them, are not followed and end the exchange as ordinary answers.
bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// "host" of "scheme://host[:port]", lowercase.
std::string HostOf(const Address& address)
{
    std::string host = Lower(address.origin.substr(address.scheme.size() + 3));
    return host.substr(0, host.find(':'));
}

// Where a Location header points, read against the address that answered it.
bool RedirectTarget(const Address& from, const std::string& location, Address& out, std::string& error)
{
    if (location.find("://") != std::string::npos)
        return ParseAddress(location, out, error);
    if (location.rfind("//", 0) == 0)
        return ParseAddress(from.scheme + ":" + location, out, error);
    out = from;
    if (location.rfind('/', 0) == 0) {
        out.path = location;
    } else {
        // The query is cut off first because it may hold slashes of its own. From "/a/b?x=1/2",
        // the location "c" resolves against "/a/b", keeps "/a/" and gives "/a/c".
        const std::string path = from.path.substr(0, from.path.find('?'));
        out.path = path.substr(0, path.rfind('/') + 1) + location;
    }
    return true;
}

// A redirect stays at the same place, or goes to another only as a plain request (no headers of
// the caller, no body) and only over https or to http on 127.0.0.1.
bool MayFollow(const Address& from, const Address& to, bool carriesOwnData)
{
    if (to.scheme == "file")
        return false;
    // The origin includes the scheme and port, so going from https to http on the same host counts
    // as another place. Hosts are lowered for this test because ParseAddress keeps their case.
    if (Lower(to.origin) == Lower(from.origin))
        return true;
    if (carriesOwnData)
        return false;
    return to.scheme == "https" || (to.scheme == "http" && HostOf(to) == "127.0.0.1");
}

void Run(std::shared_ptr<detail::WebTransfer> t, Params p)
{
    using Clock = std::chrono::steady_clock;
    // One deadline covers all the redirects together. With a timeout of 30 s, a first hop that
    // took 20 s leaves 10 s for the rest.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(p.timeout);
    try {
        if (p.address.scheme == "file") {
            ReadFile(*t, p.address.path);
            t->finished = true;
            return;
        }
        for (int hop = 0;; ++hop) {
            // Rounded up, so a read that waits all of it ends at the deadline, not just before.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            // An expired budget must end here: a timeout of zero in the call would mean the
            // library's own limit, not an immediate end.
            if (left.count() <= 0) {
                t->result = WebRequestResult::ConnectionError;
                t->error = "Request timed out after " + std::to_string(p.timeout) + " s";
                break;
            }
            Http::Call call;
            call.origin = p.address.origin;
            call.method = p.method;
            call.target = RequestTarget(p.address.path);
            call.timeout = left;
            for (const auto& [name, value] : p.headers)
                call.headers.emplace_back(name, value);
            if (p.method == "POST") {
                call.body = p.body;
                // A Content-Type set by the caller, in any case, takes precedence over the one
                // given to Post, so the header is not sent twice.
                const bool typed = std::any_of(p.headers.begin(), p.headers.end(), [](const auto& header) {
                    return Lower(header.first) == "content-type";
                });
                if (!typed)
                    call.headers.emplace_back("Content-Type", p.contentType);
            }
            auto* transfer = t.get();
            bool tooLarge = false;
            bool timedOut = false;
            std::vector<uint8_t> body;
            // Every piece of body comes through here, whatever the framing, so the limit and the
            // deadline hold for a stream without a length as for one with a false one.
            auto keep = [&](uint64_t size, uint64_t total) {
                // Returning false ends the exchange, and the two flags remember why, since the
                // answer alone would not tell a refusal from a broken connection. The deadline is
                // tested here as well because the call's timeout applies to each read separately:
                // a server sending a little at a time could otherwise go on far beyond it.
                transfer->received = size;
                transfer->total = total;
                if (size > p.maxBodyBytes || total > p.maxBodyBytes)
                    tooLarge = true;
                else if (Clock::now() > deadline)
                    timedOut = true;
                return !tooLarge && !timedOut && !transfer->abort.load();
            };
            call.receive = [&](const char* data, size_t length, uint64_t total) {
                // Tested before the piece is stored, so `body` never grows past the limit. With a
                // limit of 10 bytes and 8 held, a piece of 4 makes 12: keep sets tooLarge and
                // returns false, and nothing is copied.
                if (body.size() + length > p.maxBodyBytes)
                    return keep(body.size() + length, total);
                body.insert(body.end(), data, data + length);
                return keep(body.size(), total);
            };
            call.progress = [&](uint64_t current, uint64_t total) { return keep(current, total); };
            const Http::Answer res = Http::Send(call);
            if (!res.answered) {
                t->result = WebRequestResult::ConnectionError;
                // The order matters: stopping the exchange from keep also leaves it unanswered, so
                // our own reasons are looked at before the library's error text.
                if (tooLarge)
                    t->error = "the answer is larger than " + std::to_string(p.maxBodyBytes) + " bytes; refused";
                else if (timedOut || Clock::now() >= deadline)
                    t->error = "Request timed out after " + std::to_string(p.timeout) + " s";
                else if (res.failedInside)
                    t->error = "Request failed: " + res.error;
                else
                    t->error = t->abort ? "Request aborted" : "Cannot connect: " + res.error;
                break;
            }
            const std::string* locationHeader = res.Header("Location");
            if (IsRedirect(res.status) && locationHeader) {
                const std::string location = *locationHeader;
                Address next;
                std::string error;
                // Worked out before the method changes below, so a POST with a body that is sent
                // to another origin is refused even for a 303, which would have dropped the body.
                // The Content-Type that Run adds by itself does not count as the caller's data.
                const bool carries = !p.headers.empty() || (p.method == "POST" && !p.body.empty());
                // Hops count from 0, so five redirects are followed and a sixth one fails: at most
                // six exchanges for one request.
                if (hop >= MaxRedirects) {
                    t->result = WebRequestResult::ConnectionError;
                    t->error = "too many redirects";
                    break;
                }
                if (!RedirectTarget(p.address, location, next, error) || !MayFollow(p.address, next, carries)) {
                    t->result = WebRequestResult::ConnectionError;
                    t->error = "redirect to '" + location + "' refused";
                    break;
                }
                // As browsers do: 307 and 308 repeat the request, the others fetch the new place.
                if (res.status != 307 && res.status != 308) {
                    // From here on the request carries no body, so for later hops only the
                    // caller's headers can make `carries` true.
                    p.method = "GET";
                    p.body.clear();
                }
                p.address = std::move(next);
                continue;
            }
            t->status = res.status;
            t->statusLine = (res.version.empty() ? "HTTP/1.1" : res.version) + " " + std::to_string(res.status) +
                            (res.reason.empty() ? "" : " " + res.reason);
            // A header that comes more than once under the same spelling keeps its last value.
            // "STATUS" is written after the loop, so the status line replaces any header of that
            // name.
            for (const auto& [name, value] : res.headers)
                t->headers[name] = value;
            t->headers["STATUS"] = t->statusLine;
            t->data = std::move(body);
            // `body` is filled through `receive`; the answer's own body is used only when nothing
            // came that way.
            if (t->data.empty() && !res.body.empty())
                t->data.assign(res.body.begin(), res.body.end());
            t->received = t->data.size();
            // Any final status below 400 is a success, including a redirect status that came
            // without a Location header. For an error status the headers and body are still kept
            // for the caller.
            if (res.status >= 400) {
                t->result = WebRequestResult::ProtocolError;
                t->error = t->statusLine;
            } else {
                t->result = WebRequestResult::Success;
            }
            break;
        }
    } catch (...) {
        // An exception leaving a thread's function would end the whole program, so every one
        // becomes a failed result. Control then still reaches the line that sets `finished`,
        // without which Poll would wait until its deadline.
        t->result = WebRequestResult::ConnectionError;
        t->error = "Request failed: " + Debug::DescribeCurrentException();
    }
    t->finished = true;
}

void ReadFile(detail::WebTransfer& t, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        t.result = WebRequestResult::ConnectionError;
        t.error = "Cannot read file: " + path;
        return;
    }
    // In one read where the size is known; whatever is past it (grown since, or of no known size)
    // through the stream buffer.
    in.seekg(0, std::ios::end);
    // This is -1 where the stream cannot be positioned, as with a pipe; the block below is then
    // skipped.
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    t.data.clear();
    if (size > 0 && in) {
        t.data.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(t.data.data()), size);
        // The file may have shrunk since its size was taken, so only the bytes really read are
        // kept.
        t.data.resize(static_cast<size_t>(in.gcount()));
    }
    // Reads from the buffer directly, which works even when the seek or the short read above has
    // set the stream's error flags. Files under /proc, which report a size of 0, are read entirely
    // here.
    t.data.insert(t.data.end(), std::istreambuf_iterator<char>(in.rdbuf()), std::istreambuf_iterator<char>());
    t.received = t.data.size();
    t.total = t.data.size();
    t.result = WebRequestResult::Success;
}

// The list holds weak pointers, so being in flight does not keep a request alive: a caller that
// drops its last reference cancels it through the destructor.
struct PollState {
    std::vector<std::weak_ptr<WebRequest>> inFlight;
    std::weak_ptr<int> attachment;
};

PollState& Polls()
{
    static PollState state;
    return state;
}

void EnsurePolling()
{
    // The hook's closure owns the token and this state only watches it. When the hook is destroyed
    // with its runtime the token expires, and the next send installs a hook in the new runtime.
    // While the token lives, a second hook is never added.
    if (!Polls().attachment.expired() || !Runtime::Exists())
        return;
    auto token = std::make_shared<int>(0);
    Polls().attachment = token;
    Runtime::Current().AddFrameHook(FramePhase::Input, [token] { WebRequest::PollAll(); });
}

} // namespace

WebRequest::WebRequest(std::string method, std::string url) : m_method(std::move(method)), m_url(std::move(url)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url)
{
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType)
{
    auto request = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    request->m_body = std::move(body);
    request->m_contentType = std::move(contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url,
                                                 const std::vector<std::pair<std::string, std::string>>& fields)
{
    // Names and values are escaped one by one, so their own "&" and "=" cannot be taken for
    // separators: the fields a="1 2" and b="x&y" give "a=1+2&b=x%26y".
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty())
            body += '&';
        body += Web::EscapeURL(name) + "=" + Web::EscapeURL(value);
    }
    return Post(std::move(url), std::move(body));
}

std::shared_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url, int version)
{
    auto request = Get(std::move(url));
    request->m_bundleVersion = version;
    return request;
}

// A worker still in a read is left to end on its own (it holds only the transfer), so that
// dropping a request never waits for a slow server.
WebRequest::~WebRequest()
{
    if (m_transfer)
        m_transfer->abort = true;
    // A std::thread destroyed while still joinable terminates the program, so it is joined or
    // detached here. Joining is quick once `finished` is set, as that is the last thing Run does.
    if (m_worker.joinable()) {
        if (m_transfer && m_transfer->finished)
            m_worker.join();
        else
            m_worker.detach();
    }
}

bool WebRequest::SetRequestHeader(std::string name, std::string value)
{
    if (m_operation) {
        Debug::LogError("WebRequest " + m_url + ": headers must be set before sending");
        return false;
    }
    // A line break would end the header early and start another one, and a colon in the name would
    // move the point where the value begins.
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
        Debug::LogError("WebRequest " + m_url + ": refused header '" + name + "' (empty name, ':' or a line break)");
        return false;
    }
    m_requestHeaders.emplace_back(std::move(name), std::move(value));
    return true;
}

std::shared_ptr<AsyncOperation> WebRequest::SendWebRequest()
{
    if (m_operation)
        return m_operation;
    // Also marks the request as sent: a second call returns this same operation, and headers are
    // refused from now on. It is created before anything can fail, because Finish completes it; on
    // a cache hit or a bad address the caller gets an operation that is already complete.
    m_operation = AsyncOperation::Create();
    // A negative version bypasses the cache. On a hit no transfer is made, and m_bundleTried lets
    // AssetBundleContent return this bundle instead of building one from the empty m_data.
    if (m_bundleVersion >= 0)
        if (auto cached = AssetBundle::LoadFromCache(m_url, m_bundleVersion)) {
            m_bundle = std::move(cached);
            m_bundleTried = true;
            Finish(WebRequestResult::Success, {});
            return m_operation;
        }
    m_transfer = std::make_shared<detail::WebTransfer>();
    Params params;
    std::string error;
    if (!ParseAddress(m_url, params.address, error)) {
        Finish(WebRequestResult::ConnectionError, error);
        return m_operation;
    }
    params.method = m_method;
    params.body = m_body;
    params.contentType = m_contentType;
    params.headers = m_requestHeaders;
    params.timeout = m_timeout > 0 ? m_timeout : DefaultTimeout;
    params.maxBodyBytes = m_maxBodyBytes > 0 ? m_maxBodyBytes : DefaultMaxBodyBytes;
    // The worker keeps the deadline itself; this one, a second later, holds when it is stuck in a
    // read that its own time-outs have not ended yet.
    m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(params.timeout + 1);
    // A local file is read at once; its result still appears at the next poll, as any other.
    // A thread for it would leave the frames it takes to the machine's load.
    if (params.address.scheme == "file")
        Run(m_transfer, std::move(params));
    else
        m_worker = std::thread(Run, m_transfer, std::move(params));
    EnsurePolling();
    // weak_from_this works only for an object owned by a shared_ptr, which Get and Post make sure
    // of.
    Polls().inFlight.push_back(weak_from_this());
    return m_operation;
}

void WebRequest::Abort()
{
    if (m_transfer && !IsDone())
        m_transfer->abort = true;
}

std::string WebRequest::GetResponseHeader(std::string_view name) const
{
    std::string wanted = Lower(name);
    for (const auto& [key, value] : m_headers)
        if (Lower(key) == wanted)
            return value;
    return {};
}

uint64_t WebRequest::DownloadedBytes() const
{
    // While running this is the worker's counter, which starts again from the new answer after a
    // redirect; when done it is the size of the data kept, so 0 after an abort.
    return IsDone() ? m_data.size() : (m_transfer ? m_transfer->received.load() : 0);
}

float WebRequest::DownloadProgress() const
{
    if (IsDone())
        return 1.0f;
    // Without an announced length progress stays at 0 until the request is done, which also avoids
    // a division by zero.
    if (!m_transfer || m_transfer->total == 0)
        return 0.0f;
    return std::min(1.0f, static_cast<float>(m_transfer->received) / static_cast<float>(m_transfer->total));
}

void WebRequest::Poll()
{
    if (IsDone() || !m_transfer)
        return;
    if (!m_transfer->finished) {
        if (std::chrono::steady_clock::now() > m_deadline) {
            // Joining here would block the frame on the stuck read. The detached worker keeps the
            // transfer alive by its own pointer, and what it still writes there is not used.
            m_transfer->abort = true;
            if (m_worker.joinable())
                m_worker.detach();
            Finish(WebRequestResult::ConnectionError,
                   "Request timed out after " + std::to_string(m_timeout > 0 ? m_timeout : DefaultTimeout) + " s");
        }
        return;
    }
    // There is no thread to join for a file, which Run read on the calling thread.
    if (m_worker.joinable())
        m_worker.join();
    detail::WebTransfer& t = *m_transfer;
    m_status = t.status;
    m_statusLine = std::move(t.statusLine);
    m_headers = std::move(t.headers);
    m_data = std::move(t.data);
    WebRequestResult result = t.result;
    std::string error = std::move(t.error);
    // An abort wins even if the transfer had finished before it was noticed: the data is dropped,
    // while the status and headers moved above remain.
    if (t.abort) {
        result = WebRequestResult::ConnectionError;
        error = "Request aborted";
        m_data.clear();
    }
    // Only a successful download with an expected hash is checked. On a mismatch the result is no
    // longer Success, so AssetBundleContent refuses to build a bundle from the data.
    if (result == WebRequestResult::Success && !m_expectedHash.empty() &&
        ContentHash::Sha256Hex(m_data) != Lower(m_expectedHash)) {
        result = WebRequestResult::DataProcessingError;
        error = "the downloaded content does not match its expected hash";
    }
    Finish(result, std::move(error));
}

void WebRequest::Finish(WebRequestResult result, std::string error)
{
    // The result and error are stored before the operation completes, so code that reacts to the
    // completion already finds them.
    m_result = result;
    m_error = std::move(error);
    if (m_operation) {
        m_operation->SetProgress(1.0f);
        m_operation->Complete();
    }
}

void WebRequest::WaitForCompletion()
{
    if (!m_operation)
        SendWebRequest();
    // Blocks until the worker ends, then polls directly, so the result is there without waiting
    // for a frame or needing a runtime.
    if (m_worker.joinable())
        m_worker.join();
    Poll();
}

size_t WebRequest::InFlightCount()
{
    size_t count = 0;
    for (const auto& weak : Polls().inFlight)
        if (auto request = weak.lock(); request && !request->IsDone())
            ++count;
    return count;
}

void WebRequest::WaitForFastTransfers(std::chrono::milliseconds budget)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    for (;;) {
        PollAll();
        const Clock::time_point now = Clock::now();
        bool waiting = false;
        for (const auto& weak : Polls().inFlight)
            if (auto request = weak.lock(); request && !request->IsDone()) {
                // The time waited adds up over all calls, so each request can hold frames back for
                // one budget in total. With a budget of 20 ms, a request that used 15 ms in one
                // frame has 5 ms left for the next; after that it no longer keeps the loop going.
                request->m_waited += now - last;
                waiting = waiting || request->m_waited < budget;
            }
        last = now;
        if (!waiting)
            return;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void WebRequest::PollAll()
{
    auto& inFlight = Polls().inFlight;
    // Strong references are taken first, since completing an operation may run code that drops a
    // request or sends a new one. That would change `inFlight` during a walk over it; `live` stays
    // as it is.
    std::vector<std::shared_ptr<WebRequest>> live;
    for (auto& weak : inFlight)
        if (auto request = weak.lock())
            live.push_back(std::move(request));
    for (auto& request : live)
        request->Poll();
    std::erase_if(inFlight, [](const std::weak_ptr<WebRequest>& weak) {
        auto request = weak.lock();
        return !request || request->IsDone();
    });
}

std::shared_ptr<AssetBundle> WebRequest::AssetBundleContent()
{
    if (m_bundleTried)
        return m_bundle;
    if (!IsDone() || m_result != WebRequestResult::Success) {
        Debug::LogError("WebRequest " + m_url + ": no bundle content without a successful download");
        return nullptr;
    }
    // Set before loading, so a bundle that fails to load is not tried again and later calls return
    // the same null.
    m_bundleTried = true;
    m_bundle = AssetBundle::LoadFromMemory(m_data, m_url, m_bundleVersion);
    return m_bundle;
}

namespace Web {

std::string EscapeURL(std::string_view text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Form-style escaping: "a b&c" becomes "a+b%26c". Bytes outside the allowed set are escaped
    // singly, and a real "+" becomes "%2B", which keeps it apart from a space.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out.push_back(char(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string UnEscapeURL(std::string_view text)
{
    using Hex::DigitValue;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // Needs two hex digits after the "%": "%2B" gives 2 * 16 + 11 = 43, a "+". A cut or
            // malformed escape such as "%2" at the end or "%zz" is copied as it stands.
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && DigitValue(text[i + 1]) >= 0 &&
                   DigitValue(text[i + 2]) >= 0) {
            out.push_back(char(DigitValue(text[i + 1]) * 16 + DigitValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace Web

} // namespace Engine
