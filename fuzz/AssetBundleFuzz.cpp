// The bundle reader: any bytes are refused or open as a bundle whose assets and scenes can be
// asked for; the cache is cleared after each input.

#include "engine/core/Application.h"
#include "engine/resources/AssetBundle.h"

#include "fuzz/FuzzSupport.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        Engine::Application::SetPersistentDataPath((Fuzz::ScratchFolder() / "data").string());
        return Engine::Caching::Ready();
    }();
    if (!ready)
        return 0;
    if (auto bundle = Engine::AssetBundle::LoadFromMemory(std::span(data, size), "fuzz", 1)) {
        for (const auto& name : bundle->GetAllAssetNames()) {
            (void)bundle->Contains(name);
            (void)bundle->LoadAsset<Engine::TextAsset>(name);
        }
        for (const auto& path : bundle->GetAllScenePaths())
            (void)bundle->FindScene(path);
        bundle->Unload(true);
    }
    (void)Engine::AssetBundle::LoadFromCache("fuzz", 1);
    Engine::AssetBundle::UnloadAll(true);
    Engine::Caching::ClearCache();
    Fuzz::QuietLog::Forget();
    return 0;
}
