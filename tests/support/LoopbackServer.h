#pragma once

// A loopback server on 127.0.0.1 and a free port, run on its own thread for one test.

#include <httplib.h>

#include <string>
#include <thread>

namespace Testing {

class LoopbackServer {
public:
    LoopbackServer()
    {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Stop()
    {
        m_server.stop();
        if (m_thread.joinable())
            m_thread.join();
    }
    httplib::Server& Server() { return m_server; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace Testing
