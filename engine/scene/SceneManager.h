#pragma once

// Scene loading by name or build index, over the current runtime. The build list is
// "Scenes/BuildList.json" under the assets folder ({"scenes": ["Bootstrap", ...]}, index 0 the
// bootstrap scene); each scene is "Scenes/<name>.json". An entry that is not a scene name is logged
// and keeps its index as an empty slot, so the indices after it do not shift. A scene named "Empty" is always known.
// Single loads replace every loaded scene except the persistent one; additive loads add one.
// Synchronous loads are applied at the end of the current frame (at once outside a frame).

#include "engine/core/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null, with an error, for a scene that is not in the build list.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    static const std::string& LastLoadedSceneName();

    // The build list.
    static int SceneCountInBuildSettings();
    // "" outside the list and for an empty slot.
    static std::string SceneNameAt(int buildIndex);
    // -1 for a name not in the list ("Empty" included when absent).
    static int BuildIndexOf(const std::string& name);
    static void SetBuildList(std::vector<std::string> names);
    // Reads the build list from the assets folder.
    static void LoadBuildList();
    // The scene file's data, or null when the scene is not in the build list or its file is missing
    // or not valid JSON; `fault` then says which ("it is not in the build list", ...).
    static const nlohmann::json* SceneData(const std::string& name, std::string* fault = nullptr);
};

} // namespace Engine
