// loopback-game-server [--port N] [--stall SECONDS]: the loopback game server as a program (every
// answer held back SECONDS of real time when asked), on 127.0.0.1 only,
// printing one line per request until it is interrupted, then one line per player with the rows
// it holds ("Player 1: {...}").

#include "app/tools/LoopbackGameServer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

} // namespace

int main(int argc, char** argv)
{
    int port = 0;
    double stall = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            char* end = nullptr;
            long value = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || value < 0 || value > 65535) {
                std::cerr << "loopback-game-server: bad port \"" << argv[i] << "\"\n";
                return 2;
            }
            port = static_cast<int>(value);
        } else if (arg == "--stall" && i + 1 < argc) {
            char* end = nullptr;
            stall = std::strtod(argv[++i], &end);
            if (!end || *end != '\0' || !(stall >= 0) || stall > 3600) {
                std::cerr << "loopback-game-server: bad stall \"" << argv[i] << "\"\n";
                return 2;
            }
        } else {
            std::cerr << "usage: loopback-game-server [--port N] [--stall SECONDS]\n";
            return 2;
        }
    }
    Loopback::LoopbackGameServer server;
    server.SetPrintRequests(true);
    server.SetStallSeconds(stall);
    if (!server.Start(port)) {
        std::cerr << "loopback-game-server: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "Listening on " << server.Url() << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    for (int64_t id : server.PlayerIds())
        std::cout << "Player " << id << ": " << server.PlayerData(id) << std::endl;
    return 0;
}
