#pragma once

// The address of a server as a numeric IPv4 text and a port; "ip:port" as text. Made empty.
// A record of the server-sync layer that the log-server provider needs as well, so it lives here.

#include "engine/scene/TypeRegistry.h"

#include <string>

namespace Vostrel {

struct ServerAddress {
    std::string ip;
    int port = 0;

    ServerAddress() = default;
    ServerAddress(std::string ipText, int portNumber) : ip(std::move(ipText)), port(portNumber) {}

    std::string ToString() const { return ip + ":" + std::to_string(port); }
    bool operator==(const ServerAddress&) const = default;

    static void DescribeFields(Engine::TypeBuilder<ServerAddress>& t)
    {
        t.Field("ip", &ServerAddress::ip).Field("port", &ServerAddress::port);
    }
};

} // namespace Vostrel
