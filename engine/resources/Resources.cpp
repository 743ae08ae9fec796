#include "engine/resources/Resources.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Engine::Resources {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Loader load;
};

// The names of the regular files in each folder a resource was looked for in, listed once and kept
// while no change made through Files (its writes, deletes and mounts) reaches the folder: a lookup
// then costs no call to the disk, whatever the number of endings its kind tries.
struct FolderIndex {
    struct Listing {
        std::unordered_set<std::string> names;
        bool complete = true; // false for a folder that listed empty but is there
        uint64_t changes = 0; // Files::ChangeCount when it was listed or last found current
    };
    // Keyed by the folder's path as written.
    std::unordered_map<std::string, Listing> names;
};

struct Cache {
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    FolderIndex folders;
    // Keyed by kind and full file path, so that a change of assets folder never mixes files.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
    Source source;
};

Cache& State()
{
    static Cache cache;
    return cache;
}

std::shared_ptr<TextAsset> ReadText(const std::filesystem::path& file)
{
    auto bytes = Files::ReadAllBytes(file.string());
    if (!bytes)
        return nullptr;
    return std::make_shared<TextAsset>(file.stem().string(), std::move(*bytes));
}

std::shared_ptr<TemplateAsset> ReadTemplate(const std::filesystem::path& file)
{
    auto text = Files::ReadAllText(file.string());
    if (!text)
        return nullptr;
    auto data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        Debug::LogError(file.string() + ": a template must be one JSON object");
        return nullptr;
    }
    // Read from another assets folder than the game's (a bundle's): remembered for Instantiate.
    return std::make_shared<TemplateAsset>(file.string(), std::move(data), Application::AssetsPath());
}

// While a template read from another assets folder is built, resources are looked up there first.
thread_local std::string t_templateRoot;
// While the installed source answers.
thread_local bool t_inSource = false;

// Resource paths are relative and stay inside the resources folder: no part of one is "..".
bool IsSafePath(std::string_view path)
{
    if (path.empty() || path.front() == '/')
        return false;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// The names of the regular files in a folder (none for a missing folder), or null when a folder
// lists empty: an empty folder and one that cannot be read look alike there, so its files are
// then asked for one by one.
const std::unordered_set<std::string>* NamesIn(const std::string& folder)
{
    FolderIndex& index = State().folders;
    // Read before any listing, so that a change made while the folder is listed is seen later.
    const uint64_t changes = Files::ChangeCount();
    auto found = index.names.find(folder);
    if (found != index.names.end() && found->second.changes != changes) {
        if (Files::FolderChangedSince(folder, found->second.changes)) {
            index.names.erase(found);
            found = index.names.end();
        } else {
            found->second.changes = changes;
        }
    }
    if (found == index.names.end()) {
        FolderIndex::Listing listing;
        listing.changes = changes;
        if (Files::DirectoryExists(folder)) {
            for (auto& name : Files::ListFileNames(folder))
                listing.names.insert(std::move(name));
            listing.complete = !listing.names.empty();
        }
        found = index.names.emplace(folder, std::move(listing)).first;
    }
    return found->second.complete ? &found->second.names : nullptr;
}

} // namespace

bool detail::IsResourceFile(const std::string& file)
{
    const size_t slash = file.rfind('/');
    if (slash == std::string::npos)
        return Files::Exists(file);
    const std::string folder = file.substr(0, slash);
    const auto* names = NamesIn(folder.empty() ? std::string("/") : folder);
    if (!names)
        return Files::Exists(file);
    return names->count(file.substr(slash + 1)) != 0;
}

namespace {

// The file of that kind at the path under Root(), cached by its full path.
std::shared_ptr<void> FindInFolder(std::type_index kind, const LoaderEntry& loader, std::string_view path)
{
    auto& state = State();
    // The file's path as Root() / (path + ext) writes it (the path is relative), built as text:
    // a lookup tries every ending of its kind, and most are answered from the cache or the index.
    const std::string stem = Root().native() + "/" + std::string(path);
    for (const auto& ext : loader.extensions) {
        auto key = std::make_pair(kind, stem + ext);
        if (auto hit = state.loaded.find(key); hit != state.loaded.end())
            return hit->second;
        if (!detail::IsResourceFile(key.second))
            continue;
        const std::filesystem::path file(key.second);
        std::shared_ptr<void> resource;
        try {
            resource = loader.load(file);
        } catch (...) {
            Debug::LogError("Resources: reading " + file.string() + " failed: " + Debug::DescribeCurrentException());
        }
        if (resource)
            state.loaded[key] = resource;
        return resource;
    }
    return nullptr;
}

// A template's own assets folder first, then the installed source, then the game's folder.
std::shared_ptr<void> Find(std::type_index kind, std::string_view path)
{
    auto& state = State();
    auto loader = state.loaders.find(kind);
    if (loader == state.loaders.end()) {
        Debug::LogError("Resources: no loader for this kind of resource ('" + std::string(path) + "')");
        return nullptr;
    }
    if (!IsSafePath(path))
        return nullptr;
    if (!t_templateRoot.empty() && t_templateRoot != Application::AssetsPath()) {
        const std::string outer = std::exchange(t_templateRoot, std::string());
        const std::string game = Application::AssetsPath();
        Application::SetAssetsPath(outer);
        auto found = FindInFolder(kind, loader->second, path);
        Application::SetAssetsPath(game);
        t_templateRoot = outer;
        if (found)
            return found;
    }
    if (state.source && !t_inSource) {
        // A bundle the source opens reads its own files through here: those come from its folder.
        // Copied first: the source may install another while it runs.
        const Source source = state.source;
        struct InSource {
            InSource() { t_inSource = true; }
            ~InSource() { t_inSource = false; }
        } inSource;
        if (auto found = source(kind, path))
            return found;
    }
    return FindInFolder(kind, loader->second, path);
}

const bool s_builtins = [] {
    RegisterLoader<TextAsset>({".txt", ".json", ".bytes", ".csv", ".xml"}, ReadText);
    RegisterLoader<TemplateAsset>({".prefab"}, ReadTemplate);
    RegisterLoader(typeid(SettingsAsset), {".asset"}, [](const std::filesystem::path& file) -> std::shared_ptr<void> {
        auto text = Files::ReadAllText(file.string());
        auto data = nlohmann::json::parse(text.value_or(""), nullptr, false);
        if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
            Debug::LogError(file.string() + ": a settings asset needs {\"type\": ..., \"fields\": {...}}");
            return nullptr;
        }
        std::string type = data["type"].get<std::string>();
        auto asset = TypeRegistry::Instance().CreateAs<SettingsAsset>(type);
        if (!asset)
            return nullptr;
        asset->SetName(file.stem().string());
        if (data.contains("fields")) {
            FieldContext ctx;
            ctx.source = file.string();
            TypeRegistry::Instance().ReadFields(*TypeRegistry::Instance().Find(type), dynamic_cast<void*>(asset.get()),
                                                data["fields"], ctx);
        }
        return std::shared_ptr<SettingsAsset>(std::move(asset));
    });
    // Nested templates in scene and template files come from here.
    SceneFile::SetTemplateSource([](std::string_view path) -> const nlohmann::json* {
        auto templ = Load<TemplateAsset>(path);
        return templ ? &templ->Data() : nullptr;
    });
    return true;
}();

} // namespace

void RegisterLoader(std::type_index kind, std::vector<std::string> extensions, Loader loader)
{
    State().loaders[kind] = LoaderEntry{std::move(extensions), std::move(loader)};
}

void SetSource(Source source) { State().source = std::move(source); }

std::filesystem::path Root() { return std::filesystem::path(Application::AssetsPath()) / "Resources"; }

std::optional<std::filesystem::path> detail::PlaceUnderRoot(const std::filesystem::path& file)
{
    const std::string root = Root().native();
    const std::string& whole = file.native();
    if (root.empty() || whole.size() <= root.size() + 1 || whole.compare(0, root.size(), root) != 0 ||
        whole[root.size()] != '/')
        return std::nullopt;
    const std::string_view rest = std::string_view(whole).substr(root.size() + 1);
    for (size_t start = 0; start <= rest.size();) {
        const size_t end = std::min(rest.find('/', start), rest.size());
        const std::string_view part = rest.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return std::nullopt;
        start = end + 1;
    }
    return std::filesystem::path(rest);
}

std::string PathOf(const std::filesystem::path& file)
{
    if (auto place = detail::PlaceUnderRoot(file))
        return (place->parent_path() / place->stem()).generic_string();
    std::error_code ec;
    auto rel = std::filesystem::relative(file, Root(), ec);
    if (ec || rel.empty() || *rel.begin() == "..")
        return {};
    return (rel.parent_path() / rel.stem()).generic_string();
}

std::shared_ptr<void> LoadKind(std::type_index kind, std::string_view path) { return Find(kind, path); }

std::shared_ptr<void> LoadFile(std::type_index kind, const std::filesystem::path& file)
{
    auto loader = State().loaders.find(kind);
    if (loader == State().loaders.end() || !Files::Exists(file.string()))
        return nullptr;
    try {
        return loader->second.load(file);
    } catch (...) {
        Debug::LogError("Resources: reading " + file.string() + " failed: " + Debug::DescribeCurrentException());
        return nullptr;
    }
}

std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path)
{
    auto text = Load<TextAsset>(path);
    if (!text)
        return nullptr;
    auto data = nlohmann::json::parse(text->Text(), nullptr, false);
    if (data.is_discarded()) {
        Debug::LogError("Resources: '" + std::string(path) + "' is not valid JSON");
        return nullptr;
    }
    return std::make_shared<const nlohmann::json>(std::move(data));
}

std::shared_ptr<SettingsAsset> LoadSettings(std::string_view path)
{
    return std::static_pointer_cast<SettingsAsset>(Find(typeid(SettingsAsset), path));
}

bool Exists(std::string_view path)
{
    if (!IsSafePath(path))
        return false;
    std::filesystem::path base = Root() / std::string(path);
    for (const auto& [kind, entry] : State().loaders)
        for (const auto& ext : entry.extensions)
            if (detail::IsResourceFile(base.string() + ext))
                return true;
    return false;
}

std::vector<std::string> List(std::string_view folder)
{
    std::vector<std::string> out;
    if (!folder.empty() && !IsSafePath(folder))
        return out;
    std::filesystem::path dir = Root() / std::string(folder);
    for (const auto& file : Files::ListFiles(dir.string())) {
        std::filesystem::path p(file);
        std::string stem = p.filename().string();
        stem = stem.substr(0, stem.find('.'));
        std::string rel = folder.empty() ? stem : std::string(folder) + "/" + stem;
        if (std::find(out.begin(), out.end(), rel) == out.end())
            out.push_back(rel);
    }
    return out;
}

void UnloadUnusedAssets()
{
    std::erase_if(State().loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Unload(std::string_view path)
{
    std::filesystem::path base = Root() / std::string(path);
    std::erase_if(State().loaded,
                  [&](const auto& entry) { return entry.first.second.rfind(base.string() + ".", 0) == 0; });
}

size_t CachedCount() { return State().loaded.size(); }

} // namespace Engine::Resources

namespace Engine {

SceneObject* Instantiate(const std::shared_ptr<TemplateAsset>& templ, Transform* parent)
{
    if (!templ) {
        Debug::LogError("Instantiate: the template is null");
        return nullptr;
    }
    const std::string outer = std::exchange(Resources::t_templateRoot, templ->AssetsRoot());
    SceneObject* object = SceneFile::BuildObject(templ->Data(), parent, templ->Path());
    Resources::t_templateRoot = outer;
    if (object)
        object->SetName(object->Name() + "(Clone)");
    return object;
}

SceneObject* Instantiate(const std::shared_ptr<TemplateAsset>& templ, Vector3 position, Quaternion rotation,
                         Transform* parent)
{
    SceneObject* object = Instantiate(templ, parent);
    if (object)
        object->GetTransform().SetPositionAndRotation(position, rotation);
    return object;
}

SceneObject* InstantiateResource(std::string_view path, Transform* parent)
{
    auto templ = Resources::Load<TemplateAsset>(path);
    if (!templ) {
        Debug::LogError("Instantiate: no template at '" + std::string(path) + "'");
        return nullptr;
    }
    return Instantiate(templ, parent);
}

} // namespace Engine
