/*
 * Opens one IPv4 stream socket at a time, connects it within a bounded wait and writes bytes until
 * all are out or something stops the loop. Connect goes through Create, which closes the earlier
 * socket, so a client can reconnect without calling Close. The descriptor and the connected flag
 * are separate state: -1 means no socket, and an open socket may be unconnected. Failures are
 * recorded in m_error, and a later success clears it.
 */
#include "platform/net/TcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Platform::Net {

namespace {
bool SetBlocking(int fd, bool blocking)
{
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return false;
    flags = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    return fcntl(fd, F_SETFL, flags) == 0;
}

bool ApplySendTimeout(int fd, int milliseconds)
{
    // 2500 ms becomes 2 s and 500000 µs. Zero gives an all-zero timeval, which the socket option
    // takes as no limit.
    timeval tv{};
    tv.tv_sec = milliseconds / 1000;
    tv.tv_usec = (milliseconds % 1000) * 1000;
    return setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) == 0;
}
} // namespace

TcpClient::~TcpClient() { Close(); }

// Taking -1 and false out of the source leaves it without a socket, so its destructor cannot close
// the descriptor now owned here.
TcpClient::TcpClient(TcpClient&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_connected(std::exchange(other.m_connected, false)),
      m_sendTimeoutMs(other.m_sendTimeoutMs), m_error(std::move(other.m_error))
{
}

TcpClient& TcpClient::operator=(TcpClient&& other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_connected = std::exchange(other.m_connected, false);
        m_sendTimeoutMs = other.m_sendTimeoutMs;
        m_error = std::move(other.m_error);
    }
    return *this;
}

// Always returns false, so a bool method can record the reason and return in one statement. Code 0
// stores the text alone, without strerror.
bool TcpClient::Fail(int code, std::string what)
{
    m_error.code = code;
    m_error.message = code ? what + ": " + std::strerror(code) : std::move(what);
    return false;
}

bool TcpClient::Create()
{
    Close();
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_fd < 0)
        return Fail(errno, "socket");
    if (m_sendTimeoutMs > 0 && !ApplySendTimeout(m_fd, m_sendTimeoutMs))
        return Fail(errno, "setting the send time-out");
    m_error = {};
    return true;
}

bool TcpClient::SetSendTimeout(int milliseconds)
{
    m_sendTimeoutMs = milliseconds < 0 ? 0 : milliseconds;
    // Zero is applied here too, to lift a limit set earlier on this socket; Create can skip it
    // because a new socket has none.
    if (m_fd >= 0 && !ApplySendTimeout(m_fd, m_sendTimeoutMs))
        return Fail(errno, "setting the send time-out");
    return true;
}

bool TcpClient::Connect(std::string_view ipv4, uint16_t port, int timeoutMilliseconds)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // inet_pton needs a terminated string, which a string_view does not promise.
    const std::string ip(ipv4);
    // Checked before Create, so a malformed address leaves an existing connection open.
    if (inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1)
        return Fail(0, "\"" + ip + "\" is not a numeric IPv4 address");
    // A fresh socket for every attempt: one that failed or was shut down cannot connect again.
    if (!Create())
        return false;
    // Non-blocking connect, so that the wait is ours to bound.
    if (!SetBlocking(m_fd, false))
        return Fail(errno, "connect");
    int result = connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (result != 0 && errno != EINPROGRESS) {
        // Saved first, because the fcntl calls in SetBlocking may overwrite errno.
        const int code = errno;
        SetBlocking(m_fd, true);
        return Fail(code, "connect to " + ip + ":" + std::to_string(port));
    }
    if (result != 0) {
        pollfd waiting{m_fd, POLLOUT, 0};
        int ready;
        do {
            ready = poll(&waiting, 1, timeoutMilliseconds < 0 ? -1 : timeoutMilliseconds);
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0) {
            const int code = ready == 0 ? ETIMEDOUT : errno;
            Close();
            return Fail(code, "connect to " + ip + ":" + std::to_string(port));
        }
        // poll reports the socket ready on failure as well as success; SO_ERROR tells which one it
        // was.
        int error = 0;
        socklen_t length = sizeof error;
        if (getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
            error = errno;
        if (error != 0) {
            Close();
            return Fail(error, "connect to " + ip + ":" + std::to_string(port));
        }
    }
    // Send relies on a blocking socket: otherwise a full buffer would give EAGAIN at once and be
    // reported as a time-out.
    if (!SetBlocking(m_fd, true))
        return Fail(errno, "connect");
    m_connected = true;
    m_error = {};
    return true;
}

int64_t TcpClient::Send(std::string_view bytes)
{
    if (!IsConnected()) {
        Fail(ENOTCONN, "send");
        return -1;
    }
    // One send may take only part of the data. If 4 of 10 bytes go out and the next call times
    // out, the result is 4 and the caller still holds the remaining 6.
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        const int code = n < 0 ? errno : EPIPE;
        if (code == EAGAIN || code == EWOULDBLOCK) {
            // On a blocking socket EAGAIN means the send time-out ran out. The connection stays
            // marked as connected, so the caller may send the rest.
            m_error = {ETIMEDOUT, "send timed out after " + std::to_string(m_sendTimeoutMs) + " ms"};
        } else {
            if (code == EPIPE || code == ECONNRESET || code == ENOTCONN)
                m_connected = false;
            Fail(code, "send");
        }
        break;
    }
    if (sent == bytes.size())
        m_error = {};
    return static_cast<int64_t>(sent);
}

void TcpClient::Disconnect()
{
    if (m_fd >= 0 && m_connected)
        shutdown(m_fd, SHUT_RDWR);
    m_connected = false;
}

void TcpClient::Close()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    m_connected = false;
}

} // namespace Platform::Net
