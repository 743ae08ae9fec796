#pragma once

// Display texts of the expansion-file downloader's states, numbered as the store's downloader
// reports them (1 idle to 19 failed).

#include <string>

namespace Vostrel::Publishing {

class OBBDownloadStateExcention {
public:
    // The text of states 1 to 19; "Starting..." for any other value.
    static std::string GetOBBDownloadStateStr(int state);
};

} // namespace Vostrel::Publishing
