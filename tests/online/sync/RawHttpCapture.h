/*
 * The constructor opens the socket and starts a thread that accepts one connection, collects bytes
 * up to the blank line after the headers, answers and raises a flag. A test sends its request to
 * Url(), waits for Done() and then calls Headers(), which parses the collected text. That text has
 * no lock: the thread writes it before raising the flag, and readers must wait for the flag.
 */
#pragma once

// A one-request HTTP listener on 127.0.0.1 that keeps the request's header lines exactly as they
// came, empty values included (the loopback server's HTTP layer drops headers with empty values),
// and answers {} under QvSTATUS 200.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Testing {

class RawHttpCapture {
public:
    RawHttpCapture()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so the system picks a free one and getsockname reads it back for
        // Url().
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_socket, 1);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    // Shutting the socket down wakes a thread still waiting in accept, so the join also returns
    // when no request ever came.
    ~RawHttpCapture()
    {
        ::shutdown(m_socket, SHUT_RDWR);
        ::close(m_socket);
        if (m_thread.joinable())
            m_thread.join();
    }
    RawHttpCapture(const RawHttpCapture&) = delete;
    RawHttpCapture& operator=(const RawHttpCapture&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    bool Done() const { return m_done; }
    // The header lines as name and value, in the order sent (read once Done).
    std::vector<std::pair<std::string, std::string>> Headers() const
    {
        std::vector<std::pair<std::string, std::string>> out;
        // Starts at the break that ends the request line, so that line is not listed. For "GET /
        // HTTP/1.1\r\nA: 1\r\nB:\r\n\r\n" start moves 14, 20, 24 and stops at end = 24, giving A
        // with "1" and B with an empty value.
        size_t start = m_raw.find("\r\n");
        const size_t end = m_raw.find("\r\n\r\n");
        while (start != std::string::npos && start < end) {
            size_t next = m_raw.find("\r\n", start + 2);
            std::string line = m_raw.substr(start + 2, next - start - 2);
            size_t colon = line.find(':');
            std::string value = colon == std::string::npos ? std::string() : line.substr(colon + 1);
            // For an empty value the search returns npos, and erase(0, npos) simply leaves the
            // string empty.
            value.erase(0, value.find_first_not_of(' '));
            out.emplace_back(line.substr(0, colon), value);
            start = next;
        }
        return out;
    }

private:
    void Serve()
    {
        int client = ::accept(m_socket, nullptr, nullptr);
        if (client < 0)
            return;
        char buffer[4096];
        for (;;) {
            ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0)
                break;
            m_raw.append(buffer, static_cast<size_t>(got));
            // Searches the whole collected text, since the blank line may be split between two
            // reads.
            if (m_raw.find("\r\n\r\n") != std::string::npos)
                break;
        }
        const std::string answer = "HTTP/1.1 200 OK\r\nQvSTATUS: 200\r\nContent-Type: application/json\r\n"
                                   "Content-Length: 2\r\nConnection: close\r\n\r\n{}";
        ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(client);
        m_done = true;
    }

    int m_socket = -1;
    int m_port = 0;
    std::string m_raw;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

} // namespace Testing
