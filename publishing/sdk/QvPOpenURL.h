#pragma once

// The plug-in layer's way to open an address (a web page or a mail address) with the system's
// handler, through the native bridge.

#include <string>

namespace Vostrel::Publishing {

class QvPOpenURL {
public:
    static void Open(const std::string& url);
};

} // namespace Vostrel::Publishing
