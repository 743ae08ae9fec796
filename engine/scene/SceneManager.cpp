#include "engine/scene/SceneManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/scene/Runtime.h"

#include <filesystem>
#include <map>

namespace Engine {
namespace {

struct BuildList {
    std::vector<std::string> names;
    // Scene data read once per runtime; a missing file is remembered as null.
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> cache;
};

BuildList& List()
{
    static BuildList list;
    return list;
}

std::filesystem::path ScenesFolder() { return std::filesystem::path(Application::AssetsPath()) / "Scenes"; }

} // namespace

void SceneManager::LoadBuildList()
{
    auto& list = List();
    list.names.clear();
    list.cache.clear();
    auto path = ScenesFolder() / "BuildList.json";
    if (!Files::Exists(path.string()))
        return;
    auto text = Files::ReadAllText(path.string());
    auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array()) {
        Debug::LogError(path.string() + ": the build list must be {\"scenes\": [names]}");
        return;
    }
    for (const auto& n : json["scenes"])
        if (n.is_string())
            list.names.push_back(n.get<std::string>());
}

void SceneManager::SetBuildList(std::vector<std::string> names)
{
    List().names = std::move(names);
    List().cache.clear();
}

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(List().names.size()); }

std::string SceneManager::SceneNameAt(int buildIndex)
{
    const auto& names = List().names;
    return buildIndex >= 0 && buildIndex < static_cast<int>(names.size()) ? names[static_cast<size_t>(buildIndex)]
                                                                          : std::string();
}

int SceneManager::BuildIndexOf(const std::string& name)
{
    const auto& names = List().names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

const nlohmann::json* SceneManager::SceneData(const std::string& name)
{
    auto& list = List();
    if (BuildIndexOf(name) < 0 && name != "Empty")
        return nullptr;
    auto it = list.cache.find(name);
    if (it == list.cache.end()) {
        std::unique_ptr<nlohmann::json> data;
        auto path = ScenesFolder() / (name + ".json");
        if (auto text = Files::ReadAllText(path.string())) {
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_discarded())
                Debug::LogError(path.string() + ": not valid JSON");
            else
                data = std::make_unique<nlohmann::json>(std::move(parsed));
        } else if (name == "Empty") {
            data = std::make_unique<nlohmann::json>(nlohmann::json{{"objects", nlohmann::json::array()}});
        } else {
            Debug::LogError("Scene file " + path.string() + " is missing");
        }
        it = list.cache.emplace(name, std::move(data)).first;
    }
    return it->second.get();
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    Runtime::Current().LoadScene(name, mode == LoadSceneMode::Additive);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded: it is not in the build list");
        return;
    }
    LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    return Runtime::Current().LoadSceneAsync(name, mode == LoadSceneMode::Additive);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded: it is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name)
{
    return Runtime::Current().UnloadSceneAsync(name);
}

Scene* SceneManager::GetActiveScene() { return Runtime::Current().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene)
{
    if (!scene || !scene->IsLoaded())
        return false;
    Runtime::Current().SetActiveScene(scene);
    return true;
}

int SceneManager::SceneCount() { return static_cast<int>(Runtime::Current().LoadedScenes().size()); }

Scene* SceneManager::GetSceneAt(int index)
{
    const auto& scenes = Runtime::Current().LoadedScenes();
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(index)].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name)
{
    for (const auto& s : Runtime::Current().LoadedScenes())
        if (s->Name() == name)
            return s.get();
    return nullptr;
}

const std::string& SceneManager::LastLoadedSceneName() { return Runtime::Current().LastLoadedSceneName(); }

} // namespace Engine
