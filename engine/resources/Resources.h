#pragma once

// Resources shipped with the game, loaded by path without extension from the "Resources" folder
// under the assets folder: "Config/gameConfig" finds "Resources/Config/gameConfig.json" (or .txt,
// .bytes, .csv). A kind of resource has a loader and the file endings it reads:
//   TextAsset      .txt .json .bytes .csv .xml   text and bytes
//   TemplateAsset  .prefab                       one object tree, in the scene-file form
//   SettingsAsset  .asset                        {"type": "RegisteredName", "fields": {...}}
// Other layers add their kinds (textures, clips, controllers) with RegisterLoader. A loaded
// resource is cached and shared until UnloadUnusedAssets finds nobody else holds it. A missing
// resource gives null, with no error: callers decide whether that is one.

#include "engine/core/AsyncOperation.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;

class TextAsset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}
    const std::string& Name() const { return m_name; }
    std::string Text() const { return std::string(m_bytes.begin(), m_bytes.end()); }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::string m_name;
    std::vector<uint8_t> m_bytes;
};

class TemplateAsset {
public:
    TemplateAsset(std::string path, nlohmann::json data, std::string assetsRoot = {})
        : m_path(std::move(path)), m_data(std::move(data)), m_assetsRoot(std::move(assetsRoot))
    {
    }
    const std::string& Path() const { return m_path; }
    const nlohmann::json& Data() const { return m_data; }
    std::string Name() const { return JsonValue(m_data, "name", std::string()); }
    // The assets folder the template was read from (a bundle's cache folder, say); empty for the
    // game's own. Instantiating it looks the resources its fields name up there first.
    const std::string& AssetsRoot() const { return m_assetsRoot; }

private:
    std::string m_path;
    nlohmann::json m_data;
    std::string m_assetsRoot;
};

// Base of data assets whose fields are set in their file (settings objects). Register concrete
// ones with TypeRegistrar<T, SettingsAsset>. They can also be made in memory with their defaults.
class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

namespace Resources {

using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path& file)>;

// Registers how to read a kind of resource from files with these endings (".png", ...).
void RegisterLoader(std::type_index kind, std::vector<std::string> extensions, Loader loader);
template <class T>
void RegisterLoader(std::vector<std::string> extensions,
                    std::function<std::shared_ptr<T>(const std::filesystem::path&)> loader)
{
    RegisterLoader(typeid(T), std::move(extensions),
                   [loader](const std::filesystem::path& file) -> std::shared_ptr<void> { return loader(file); });
}

// Answers the resource of the kind at the path from somewhere other than the resources folder
// (the studio's asset bundles), or null to let the folder answer. Asked before the folder, for
// every load by path: template and scene fields, nested templates, code. It keeps what it hands
// out itself; nothing it answers is cached here. Null removes it.
using Source = std::function<std::shared_ptr<void>(std::type_index kind, std::string_view path)>;
void SetSource(Source source);

// The folder resources are read from ("<assets>/Resources").
std::filesystem::path Root();
// The resource path of a file under Root(): relative, without extension ("Sounds/click" for
// "<root>/Sounds/click.wav"). Empty for a file outside the folder.
std::string PathOf(const std::filesystem::path& file);

std::shared_ptr<void> LoadKind(std::type_index kind, std::string_view path);
// Reads one file with the loader of a kind, outside the resources folder and the cache (bundles
// and downloads hand their files here). Null when no loader takes the kind or the read fails.
std::shared_ptr<void> LoadFile(std::type_index kind, const std::filesystem::path& file);
template <class T> std::shared_ptr<T> LoadFile(const std::filesystem::path& file)
{
    return std::static_pointer_cast<T>(LoadFile(typeid(T), file));
}
// A text resource parsed as JSON; null, with an error, when it is not valid JSON.
std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
std::shared_ptr<SettingsAsset> LoadSettings(std::string_view path);

template <class T> std::shared_ptr<T> Load(std::string_view path)
{
    if constexpr (std::is_base_of_v<SettingsAsset, T> && !std::is_same_v<SettingsAsset, T>)
        return std::dynamic_pointer_cast<T>(LoadSettings(path));
    else if constexpr (std::is_same_v<SettingsAsset, T>)
        return LoadSettings(path);
    else
        return std::static_pointer_cast<T>(LoadKind(typeid(T), path));
}

// Every resource of a kind directly in a folder, in name order.
std::vector<std::string> List(std::string_view folder);
template <class T> std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder)
{
    std::vector<std::shared_ptr<T>> out;
    for (const auto& path : List(folder))
        if (auto r = Load<T>(path))
            out.push_back(std::move(r));
    return out;
}

bool Exists(std::string_view path);
// Loads at once and hands back a completed operation, with the resource (or null) in `result`.
template <class T>
std::shared_ptr<AsyncOperation> LoadAsync(std::string path, std::shared_ptr<std::shared_ptr<T>> result);

// Drops cached resources nobody else holds.
void UnloadUnusedAssets();
void Unload(std::string_view path);
size_t CachedCount();

namespace detail {
// True when the file exists as a regular file, as Files::Exists tells, answered from a listing of
// its folder kept until Files counts a change.
bool IsResourceFile(const std::string& file);
// The file's place under Root() ("Sounds/click.wav") when its path names it there as written,
// without "." or ".." parts; nullopt otherwise, for callers to resolve the path on the disk.
std::optional<std::filesystem::path> PlaceUnderRoot(const std::filesystem::path& file);
} // namespace detail

} // namespace Resources

// Builds a copy of a template under `parent` (the active scene's root when null), with its
// life-cycle calls. Null, with an error, for a null template.
SceneObject* Instantiate(const std::shared_ptr<TemplateAsset>& templ, Transform* parent = nullptr);
SceneObject* Instantiate(const std::shared_ptr<TemplateAsset>& templ, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

// Loads and builds a template by resource path in one step; null, with an error, when missing.
SceneObject* InstantiateResource(std::string_view path, Transform* parent = nullptr);

template <class T>
std::shared_ptr<AsyncOperation> Resources::LoadAsync(std::string path, std::shared_ptr<std::shared_ptr<T>> result)
{
    auto op = AsyncOperation::Create();
    *result = Load<T>(path);
    op->SetProgress(1.0f);
    op->Complete();
    return op;
}

} // namespace Engine
