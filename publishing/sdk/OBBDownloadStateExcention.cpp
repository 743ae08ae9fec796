/*
 * Maps a downloader state number to a display text by its position in a fixed table.
 */
#include "publishing/sdk/OBBDownloadStateExcention.h"

#include <array>

namespace Vostrel::Publishing {

std::string OBBDownloadStateExcention::GetOBBDownloadStateStr(int state)
{
    // Position is the meaning, so the repeated wifi texts must stay: states 8 and 10 share one, 9
    // and 11 another. Removing a line would shift later states and leave a null pointer at the
    // end.
    static constexpr std::array<const char*, 19> texts = {
        "Waiting for download to start",
        "Looking for resources to download",
        "Connecting to the download server",
        "Downloading resources",
        "Download finished",
        "Download paused because no network is available",
        "Download paused",
        "Download paused because wifi is disabled",
        "Download paused because wifi is unavailable",
        "Download paused because wifi is disabled",
        "Download paused because wifi is unavailable",
        "Download paused because you are roaming",
        "Download paused. Test a website in browser",
        "Download paused because the external storage is unavailable",
        "Download failed because this application is not licensed",
        "Download failed because the resources could not be found",
        "Download failed because the external storage is full",
        "Download cancelled",
        "Download failed",
    };
    // Checked before the cast, since state 0 would become a huge index. State 1 reads entry 0 and
    // state 19 entry 18.
    if (state < 1 || state > static_cast<int>(texts.size()))
        return "Starting...";
    return texts[static_cast<size_t>(state - 1)];
}

} // namespace Vostrel::Publishing
