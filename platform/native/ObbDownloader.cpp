/*
 * Hands out one shared downloader, or null while it is scripted as unavailable.
 */
#include "platform/native/ObbDownloader.h"

namespace Platform::Native {
namespace {

struct Plugin {
    bool available = true;
    std::shared_ptr<ObbDownloader> downloader = std::make_shared<ObbDownloader>();
};

Plugin& Current()
{
    static Plugin state;
    return state;
}

} // namespace

std::shared_ptr<ObbDownloader> ObbDownloader::GetDownloader()
{
    return Current().available ? Current().downloader : nullptr;
}

void ObbDownloader::SetAvailable(bool available) { Current().available = available; }

// Installs a new downloader; a pointer obtained earlier keeps the old object, whose later changes
// no longer reach GetDownloader.
void ObbDownloader::Reset() { Current() = Plugin{}; }

} // namespace Platform::Native
