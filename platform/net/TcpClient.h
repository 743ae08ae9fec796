#pragma once

// A blocking IPv4 TCP client over POSIX sockets, for line protocols that only send (the log
// server). Connect waits at most its time-out; Send blocks for at most the send time-out and
// reports how many bytes went out. Failures are returned, never thrown: every call that can
// fail says so by its result and leaves the reason in LastError(). SIGPIPE is never raised.
// Addresses are numeric IPv4 only ("127.0.0.1"); names are not resolved.

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Net {

struct SocketError {
    int code = 0; // errno, or 0 for errors of our own (a bad address)
    std::string message;
};

class TcpClient {
public:
    TcpClient() = default;
    ~TcpClient();
    TcpClient(TcpClient&& other) noexcept;
    TcpClient& operator=(TcpClient&& other) noexcept;
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Makes a socket (closing any earlier one); Connect makes its own, so this is for callers that
    // report a failure to create apart from a failure to connect.
    bool Create();
    bool HasSocket() const { return m_fd >= 0; }
    // How long one Send may block; 0 waits without limit. Kept for sockets made later.
    bool SetSendTimeout(int milliseconds);
    int SendTimeout() const { return m_sendTimeoutMs; }

    // Connects on a new socket (the earlier one is closed), with the send time-out set. Waits at
    // most `timeoutMilliseconds`; a negative time-out waits without limit.
    bool Connect(std::string_view ipv4, uint16_t port, int timeoutMilliseconds = 5000);
    bool IsConnected() const { return m_fd >= 0 && m_connected; }

    // Sends all of `bytes` unless the send time-out or an error stops it; returns the number
    // sent (less than the size on a failure, which LastError describes), or -1 when not connected.
    int64_t Send(std::string_view bytes);

    // Shuts the connection down; the socket stays for Close.
    void Disconnect();
    void Close();

    const SocketError& LastError() const { return m_error; }

private:
    bool Fail(int code, std::string what);

    int m_fd = -1;
    bool m_connected = false;
    int m_sendTimeoutMs = 0;
    SocketError m_error;
};

} // namespace Platform::Net
