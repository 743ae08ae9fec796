#pragma once

// The address of a loopback game server that has been stopped: a port with nothing listening on
// it, for tests of requests that cannot reach their server.

#include "app/tools/LoopbackGameServer.h"

#include <string>

namespace Testing {

inline std::string DeadServerUrl()
{
    Loopback::LoopbackGameServer gone;
    gone.Start();
    std::string url = gone.Url();
    gone.Stop();
    return url;
}

} // namespace Testing
