// The scene and template loader: any JSON builds what it can into a running engine, as a scene
// file and as a template, and the built objects live through a frame and are destroyed.

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"

#include "fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Kept for the whole process and never torn down: the engine's own statics made during the
    // runs would be gone before it at exit.
    static Engine::Runtime* const runtime = [] {
        const auto folder = Fuzz::ScratchFolder();
        std::filesystem::create_directories(folder / "assets");
        return new Engine::Runtime(Engine::RuntimeOptions{folder / "data", folder / "assets"});
    }();
    const auto json = nlohmann::json::parse(Fuzz::Text(data, size), nullptr, false);
    if (json.is_discarded())
        return 0;
    Engine::Scene* scene = runtime->ActiveScene();
    if (!scene)
        return 0;
    Engine::SceneFile::BuildScene(json, *scene, "fuzz.json");
    Engine::SceneFile::BuildObject(json, nullptr, "fuzz.prefab");
    runtime->Step(1.0f / 60.0f);
    for (Engine::SceneObject* root : scene->GetRootObjects())
        Engine::Object::DestroyImmediate(root);
    runtime->Step(1.0f / 60.0f);
    Fuzz::QuietLog::Forget();
    return 0;
}
