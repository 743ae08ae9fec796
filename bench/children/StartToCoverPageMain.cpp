// A cold start of the game as a program of its own, linked as the game is (no benchmark library):
// it starts on the shipped database folder and a fresh data folder given as its arguments, steps
// the frames up to the cover page and exits there without tearing anything down, as the figure is
// the start only. 0 on the cover page. A third argument names a descriptor that is written one byte
// the moment the cover page is active, so that a timer can stop there rather than at the exit.

#include "app/compose/Composition.h"
#include "bench/StartSupport.h"
#include "bench/children/ReadyWord.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/WorkAhead.h"
#include "framework/data/GameDB.h"
#include "studio/resources/ResourceConfig.h"
#include "studio/resources/ResourceManager.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SHIPPED_FOLDER DATA_FOLDER\n", argv[0]);
        return 2;
    }
    // As the game's main does: the program's pages are mapped ahead, the resource configuration
    // is read, then the shipped folder is set (each starts work on a helper thread ahead of need:
    // the mapping, the configuration's parse and then the bundles' files, and the shipped
    // database's check).
    Engine::MapProgramAhead();
    using namespace Quorvane::ResourceManagement;
    ResourceStreamingLocation::SetPackageDataPath(std::string(HOUSE_GENERATED_ASSETS_DIR) + "/StreamingAssets");
    ResourceManager::SetPlatformDirectory("google");
    const std::string config = ResourceStreamingLocation::RuntimeConfigFullFileUri();
    auto text = Engine::Files::ReadAllText(config.substr(config.find("://") + 3));
    if (!text) {
        std::fprintf(stderr, "%s: cannot read the resource configuration %s\n", argv[0], config.c_str());
        return 1;
    }
    ResourceManager::InitAhead(std::move(*text));
    Vostrel::Data::GameDB::SetShippedFolder(argv[1]);
    Vostrel::Composition::Register();
    Engine::Debug::SetHandler([](const Engine::LogEntry&) {});
    // Never destroyed: the program exits on the cover page.
    auto runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{argv[2], BenchSupport::Assets()});
    // As the game's main does once the data folder is set: the first start's working database is
    // copied into place and opened on a helper.
    Vostrel::Data::GameDB::PlaceFirstCopyAhead();
    const int frames = BenchSupport::StartToCoverPage(*runtime);
    if (frames >= 0 && argc >= 4)
        BenchSupport::SayReady(argv[3]);
    std::fflush(nullptr);
    std::_Exit(frames < 0 ? 1 : 0);
}
