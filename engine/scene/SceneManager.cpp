/*
 * Keeps the list of scenes that can be loaded, reads and caches their JSON, and passes load,
 * unload and query calls on to the current runtime. Build indices are positions in that list, and
 * the index overloads turn them into names before doing anything else. SceneData supplies parsed
 * files, reading each one at most once until LoadBuildList or SetBuildList clears the cache. The
 * list and cache are static, so they are shared across runtimes until one of those two calls
 * replaces them.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Runtime.h"

#include <filesystem>
#include <map>

namespace Engine {
namespace {

// Exactly one side is filled: data with an empty fault, or null data with the reason.
struct SceneFileRead {
    std::unique_ptr<nlohmann::json> data; // null when the file is missing or unreadable
    std::string fault;                    // then why
};

struct BuildList {
    std::vector<std::string> names;
    // Scene data read once per runtime, a file that cannot be read included.
    std::map<std::string, SceneFileRead, std::less<>> cache;
};

BuildList& List()
{
    static BuildList list;
    return list;
}

std::filesystem::path ScenesFolder() { return std::filesystem::path(Application::AssetsPath()) / "Scenes"; }

// The scene at a build index, or "" with an error saying why there is none.
std::string NameToLoad(int buildIndex)
{
    std::string name = SceneManager::SceneNameAt(buildIndex);
    if (name.empty())
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: " +
                        (buildIndex >= 0 && buildIndex < SceneManager::SceneCountInBuildSettings()
                             ? "its entry in the build list is not a scene name"
                             : "it is not in the build list"));
    return name;
}

} // namespace

// Clears the old list first, so a missing or malformed file leaves no scenes rather than the
// previous ones. A missing file is not reported as an error.
void SceneManager::LoadBuildList()
{
    auto& list = List();
    list.names.clear();
    list.cache.clear();
    auto path = ScenesFolder() / "BuildList.json";
    if (!Files::Exists(path.string()))
        return;
    auto text = Files::ReadAllText(path.string());
    // With exceptions turned off, bad text gives a discarded value that fails the is_object test
    // below. A file that could not be read becomes empty text and ends in the same error.
    auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array()) {
        Debug::LogError(path.string() + ": the build list must be {\"scenes\": [names]}");
        return;
    }
    // A bad entry keeps its place, so the build indices after it still name the same scenes.
    for (const auto& n : json["scenes"]) {
        std::string name = n.is_string() ? n.get<std::string>() : std::string();
        if (name.empty())
            Debug::LogError(path.string() + ": entry " + std::to_string(list.names.size()) + " (" + JsonDescribe(n) +
                            ") is not a scene name; its build index stays empty");
        list.names.push_back(std::move(name));
    }
}

void SceneManager::SetBuildList(std::vector<std::string> names)
{
    List().names = std::move(names);
    // Frees the parsed files, so pointers handed out earlier by SceneData must not be used after
    // this.
    List().cache.clear();
}

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(List().names.size()); }

// Gives an empty name both for an index out of range and for a slot whose entry was bad;
// NameToLoad tells the two apart for its message.
std::string SceneManager::SceneNameAt(int buildIndex)
{
    const auto& names = List().names;
    return buildIndex >= 0 && buildIndex < static_cast<int>(names.size()) ? names[static_cast<size_t>(buildIndex)]
                                                                          : std::string();
}

// When a name is listed twice, the lower index is returned.
int SceneManager::BuildIndexOf(const std::string& name)
{
    const auto& names = List().names;
    if (name.empty())
        return -1; // an empty slot is no scene
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

namespace {

// Never throws for bad JSON; the parser's message goes into the fault, for the caller to report.
SceneFileRead ReadSceneFile(const std::string& name)
{
    SceneFileRead read;
    auto path = ScenesFolder() / (name + ".json");
    if (!Files::Exists(path)) {
        read.fault = "its file " + path.string() + " is missing";
    } else if (auto text = Files::ReadAllText(path); !text) {
        read.fault = "its file " + path.string() + " cannot be read";
    } else {
        try {
            read.data = std::make_unique<nlohmann::json>(nlohmann::json::parse(*text));
        } catch (const nlohmann::json::exception& e) {
            read.fault = "its file " + path.string() + " is not valid JSON (" + e.what() + ")";
        }
    }
    // "Empty" needs no file.
    if (!read.data && name == "Empty") {
        // A missing file is normal for this scene and stays quiet; only a file that exists but
        // cannot be used gets a warning.
        if (Files::Exists(path))
            Debug::LogWarning("Scene 'Empty': " + read.fault + "; an empty scene stands in");
        read = {std::make_unique<nlohmann::json>(nlohmann::json{{"objects", nlohmann::json::array()}}), {}};
    }
    return read;
}

} // namespace

// Returns null with the reason in fault, if given. The cache owns the data, and the pointer holds
// until the build list is loaded or set again; adding other scenes to the cache does not move it.
const nlohmann::json* SceneManager::SceneData(const std::string& name, std::string* fault)
{
    auto& list = List();
    // Refused before any file access, and not cached, so a name outside the list never becomes a
    // path.
    if (BuildIndexOf(name) < 0 && name != "Empty") {
        if (fault)
            *fault = "it is not in the build list";
        return nullptr;
    }
    auto it = list.cache.find(name);
    if (it == list.cache.end())
        it = list.cache.emplace(name, ReadSceneFile(name)).first;
    if (fault)
        *fault = it->second.fault;
    return it->second.data.get();
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    Runtime::Current().LoadScene(name, mode == LoadSceneMode::Additive);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    // An empty name has already been logged by NameToLoad, so nothing more is said here.
    std::string name = NameToLoad(buildIndex);
    if (!name.empty())
        LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    return Runtime::Current().LoadSceneAsync(name, mode == LoadSceneMode::Additive);
}

// Callers must check for null, which is the result when the index names no scene.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    std::string name = NameToLoad(buildIndex);
    return name.empty() ? nullptr : LoadSceneAsync(name, mode);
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

// The persistent scene is held apart from the loaded ones, so it is neither counted here nor
// reachable through GetSceneAt or GetSceneByName.
int SceneManager::SceneCount() { return static_cast<int>(Runtime::Current().LoadedScenes().size()); }

Scene* SceneManager::GetSceneAt(int index)
{
    const auto& scenes = Runtime::Current().LoadedScenes();
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(index)].get() : nullptr;
}

// If several loaded scenes share the name, the first in the runtime's list is returned.
Scene* SceneManager::GetSceneByName(const std::string& name)
{
    for (const auto& s : Runtime::Current().LoadedScenes())
        if (s->Name() == name)
            return s.get();
    return nullptr;
}

const std::string& SceneManager::LastLoadedSceneName() { return Runtime::Current().LastLoadedSceneName(); }

} // namespace Engine
