#include "engine/resources/AssetBundle.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/JsonRead.h"
#include "engine/resources/ContentHash.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace Engine {
namespace {

constexpr char Magic[8] = {'Q', 'V', 'B', 'U', 'N', 'D', 'L', 'E'};
constexpr size_t HeaderSize = 16;
constexpr const char* CompleteMarker = ".complete";

uint32_t ReadU32(std::span<const uint8_t> b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

void WriteU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// Relative, without "..", so an entry can never be written outside its bundle's folder.
bool IsSafeRelative(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find('\\') != std::string_view::npos)
        return false;
    std::filesystem::path p(path);
    if (p.has_root_name() || p.has_root_directory())
        return false;
    for (const auto& part : p)
        if (part == ".." || part == ".")
            return false;
    return true;
}

std::string WithoutExtension(std::string_view path)
{
    std::filesystem::path p(path);
    return (p.parent_path() / p.stem()).generic_string();
}

struct BundleState {
    std::vector<std::shared_ptr<AssetBundle>> loaded;
    std::vector<std::function<void()>> pending; // work for the next frame
    std::weak_ptr<void> attachment;
    // Cache folders whose copy was written or checked in this start, so none is hashed twice.
    std::set<std::filesystem::path> intact;
    std::map<std::string, int, std::less<>> hashed; // content hashes per bundle name in this start
};

BundleState& S()
{
    static BundleState state;
    return state;
}

// Ends with the runtime that runs the pending work: bundles of that runtime are unloaded.
struct RuntimeGuard {
    ~RuntimeGuard()
    {
        S().pending.clear();
        AssetBundle::UnloadAll(false);
        S().intact.clear();
        S().hashed.clear();
    }
};

void RunPending()
{
    auto work = std::move(S().pending);
    S().pending.clear();
    for (auto& w : work) {
        try {
            w();
        } catch (...) {
            Debug::LogError("AssetBundle: background work failed: " + Debug::DescribeCurrentException());
        }
    }
}

void EnsureAttached()
{
    if (!S().attachment.expired() || !Runtime::Exists())
        return;
    auto guard = std::make_shared<RuntimeGuard>();
    S().attachment = guard;
    Runtime::Current().AddFrameHook(FramePhase::Input, [guard] { RunPending(); });
}

// Points the resource loaders at a bundle's folder for the length of a load.
class ResourceRootSwap {
public:
    explicit ResourceRootSwap(const std::filesystem::path& folder) : m_previous(Application::AssetsPath())
    {
        Application::SetAssetsPath(folder.string());
    }
    ~ResourceRootSwap() { Application::SetAssetsPath(m_previous); }
    ResourceRootSwap(const ResourceRootSwap&) = delete;
    ResourceRootSwap& operator=(const ResourceRootSwap&) = delete;

private:
    std::string m_previous;
};

bool ReadEntries(const nlohmann::json& list, const char* what, uint64_t dataSize, std::vector<AssetBundleEntry>& out,
                 std::string& fault)
{
    if (list.is_null())
        return true;
    if (!list.is_array()) {
        fault = std::string("\"") + what + "\" is not a list";
        return false;
    }
    for (const auto& e : list) {
        if (!e.is_object() || !e.contains("path") || !e["path"].is_string() || !e.contains("offset") ||
            !e["offset"].is_number_unsigned() || !e.contains("size") || !e["size"].is_number_unsigned()) {
            fault = std::string("an entry of \"") + what + "\" lacks its path, offset or size";
            return false;
        }
        AssetBundleEntry entry;
        entry.path = e["path"].get<std::string>();
        entry.offset = e["offset"].get<uint64_t>();
        entry.size = e["size"].get<uint64_t>();
        entry.kind = JsonValue(e, "kind", "");
        entry.name = JsonValue(e, "name", WithoutExtension(entry.path));
        if (!IsSafeRelative(entry.path)) {
            fault = "entry path '" + entry.path + "' leaves the bundle";
            return false;
        }
        if (entry.offset > dataSize || entry.size > dataSize - entry.offset) {
            fault = "entry '" + entry.path + "' lies outside the data";
            return false;
        }
        out.push_back(std::move(entry));
    }
    return true;
}

// The header, the manifest and the entry ranges; the content hash is checked by the caller, only
// when the data is going to be used.
std::optional<AssetBundleManifest> Parse(std::span<const uint8_t> bytes, std::span<const uint8_t>& data,
                                         std::string& manifestText, std::string& fault)
{
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        fault = "not a bundle file";
        return std::nullopt;
    }
    uint32_t version = ReadU32(bytes, 8);
    if (version != AssetBundle::FormatVersion) {
        fault = "bundle format " + std::to_string(version) + " is not supported";
        return std::nullopt;
    }
    uint32_t manifestSize = ReadU32(bytes, 12);
    if (manifestSize > bytes.size() - HeaderSize) {
        fault = "the manifest runs past the end of the file";
        return std::nullopt;
    }
    manifestText.assign(bytes.begin() + HeaderSize, bytes.begin() + static_cast<long>(HeaderSize + manifestSize));
    auto json = nlohmann::json::parse(manifestText, nullptr, false);
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string() || !json.contains("hash") ||
        !json["hash"].is_string()) {
        fault = "the manifest is not readable";
        return std::nullopt;
    }
    data = bytes.subspan(HeaderSize + manifestSize);
    AssetBundleManifest manifest;
    manifest.name = json["name"].get<std::string>();
    manifest.version = JsonValue(json, "version", 0);
    manifest.hash = json["hash"].get<std::string>();
    if (json.contains("dependencies") && json["dependencies"].is_array())
        for (const auto& d : json["dependencies"])
            if (d.is_string())
                manifest.dependencies.push_back(d.get<std::string>());
    if (manifest.name.empty() || !IsSafeRelative(manifest.name)) {
        fault = "the bundle name is empty or not a plain name";
        return std::nullopt;
    }
    if (!ReadEntries(JsonValue(json, "assets", nlohmann::json()), "assets", data.size(), manifest.assets, fault) ||
        !ReadEntries(JsonValue(json, "scenes", nlohmann::json()), "scenes", data.size(), manifest.scenes, fault))
        return std::nullopt;
    return manifest;
}

nlohmann::json EntriesJson(const std::vector<AssetBundleEntry>& list)
{
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : list)
        out.push_back({{"name", e.name}, {"kind", e.kind}, {"path", e.path}, {"offset", e.offset}, {"size", e.size}});
    return out;
}

nlohmann::json ManifestJson(const AssetBundleManifest& m)
{
    return {{"name", m.name},
            {"version", m.version},
            {"dependencies", m.dependencies},
            {"hash", m.hash},
            {"assets", EntriesJson(m.assets)},
            {"scenes", EntriesJson(m.scenes)}};
}

void CountHash(const std::string& bundleName) { ++S().hashed[bundleName]; }

// Every entry in manifest order, assets first.
template <class Visit> void ForEachEntry(const AssetBundleManifest& manifest, Visit visit)
{
    for (const auto* list : {&manifest.assets, &manifest.scenes})
        for (const auto& e : *list)
            visit(e);
}

// The digest of a cached copy: SHA-256 over its entry files in manifest order. When the entries lay
// the data out end to end, as the builder packs them, that is the content hash itself.
std::string CopyDigest(const AssetBundleManifest& manifest, std::span<const uint8_t> data)
{
    uint64_t next = 0;
    bool endToEnd = true;
    ForEachEntry(manifest, [&](const AssetBundleEntry& e) {
        endToEnd = endToEnd && e.offset == next;
        next = e.offset + e.size;
    });
    if (endToEnd && next == data.size())
        return manifest.hash;
    CountHash(manifest.name);
    ContentHash::Sha256 digest;
    ForEachEntry(manifest, [&](const AssetBundleEntry& e) {
        digest.Update(data.subspan(static_cast<size_t>(e.offset), static_cast<size_t>(e.size)));
    });
    return digest.FinishHex();
}

// Why the copy in `folder` cannot be served, or "" when it still has the digest its marker recorded
// when it was written. Each folder is read through once per start.
std::string CopyFault(const std::filesystem::path& folder, const AssetBundleManifest& manifest,
                      const nlohmann::json& marker)
{
    if (S().intact.count(folder))
        return {};
    std::string recorded = JsonValue(marker, "digest", "");
    if (recorded.empty())
        return "it has no recorded digest";
    CountHash(manifest.name);
    ContentHash::Sha256 digest;
    bool complete = true;
    std::vector<uint8_t> bytes;
    ForEachEntry(manifest, [&](const AssetBundleEntry& e) {
        auto file = folder / "Resources" / e.path;
        complete = complete && Files::Exists(file) && Files::ReadAllBytes(file, bytes) && bytes.size() == e.size;
        if (complete)
            digest.Update(bytes);
    });
    if (!complete)
        return "a file is missing or cut short";
    if (digest.FinishHex() != recorded)
        return "its files do not match the digest recorded when it was written";
    S().intact.insert(folder);
    return {};
}

// Drops a cached copy that failed its check, so the bundle is read again.
bool DropCopy(const std::filesystem::path& folder, std::string_view source, const std::string& fault)
{
    Debug::LogWarning("AssetBundle: the cached copy of " + std::string(source) + " in " + folder.string() +
                      " is dropped and read again from the bundle: " + fault);
    S().intact.erase(folder);
    return Files::DeleteDirectory(folder);
}

nlohmann::json ReadMarker(const std::filesystem::path& folder)
{
    auto markerFile = folder / CompleteMarker;
    // No marker yet is the usual first write, or a write that was cut off: not a failure.
    if (!Files::Exists(markerFile))
        return nullptr;
    auto text = Files::ReadAllText(markerFile);
    auto marker = nlohmann::json::parse(text.value_or(""), nullptr, false);
    return marker.is_object() ? marker : nlohmann::json();
}

// Entries go under "<folder>/Resources", the manifest beside them, and a marker last, so a
// half-written folder is never taken for a cached bundle. The marker records the copy's digest.
// Nothing is flushed to disk: a copy that a power cut left torn fails its digest at the next start
// and is written again, so the cache needs no flush to stay right.
bool WriteToCache(const std::filesystem::path& folder, const AssetBundleManifest& manifest,
                  std::span<const uint8_t> data)
{
    bool written = true;
    ForEachEntry(manifest, [&](const AssetBundleEntry& e) {
        auto file = folder / "Resources" / e.path;
        written = written && Files::CreateDirectories(file.parent_path()) &&
                  Files::WriteAllBytes(file, data.subspan(static_cast<size_t>(e.offset), static_cast<size_t>(e.size)));
    });
    if (!written || !Files::ReplaceAtomically(folder / "manifest.json", ManifestJson(manifest).dump()))
        return false;
    nlohmann::json marker = {{"name", manifest.name},
                             {"version", manifest.version},
                             {"hash", manifest.hash},
                             {"digest", CopyDigest(manifest, data)},
                             {"sources", nlohmann::json::array()}};
    if (!Files::ReplaceAtomically(folder / CompleteMarker, marker.dump()))
        return false;
    S().intact.insert(folder);
    return true;
}

// Records that the copy in `folder` also serves `source` at that cache version.
bool AddSource(const std::filesystem::path& folder, std::string_view source, int cacheVersion)
{
    if (cacheVersion < 0)
        return true;
    nlohmann::json marker = ReadMarker(folder);
    if (!marker.is_object())
        return false;
    auto& sources = marker["sources"];
    if (!sources.is_array())
        sources = nlohmann::json::array();
    nlohmann::json key = {{"source", std::string(source)}, {"version", cacheVersion}};
    if (std::find(sources.begin(), sources.end(), key) != sources.end())
        return true;
    sources.push_back(key);
    return Files::ReplaceAtomically(folder / CompleteMarker, marker.dump());
}

// The cached folder recorded for a source and cache version, or for a name and manifest version.
std::optional<std::filesystem::path> FindCached(std::string_view nameOrSource, int version)
{
    std::error_code ec;
    for (const auto& dir : std::filesystem::directory_iterator(Caching::Folder(), ec)) {
        // A folder without its marker is an entry still being written or left half-written.
        auto marker = ReadMarker(dir.path());
        if (!marker.is_object())
            continue;
        if (JsonValue(marker, "name", "") == nameOrSource && JsonValue(marker, "version", -1) == version)
            return dir.path();
        for (const auto& key : JsonValue(marker, "sources", nlohmann::json::array()))
            if (JsonValue(key, "source", "") == nameOrSource && JsonValue(key, "version", -1) == version)
                return dir.path();
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const uint8_t> bytes, std::string_view source,
                                                         int cacheVersion)
{
    EnsureAttached();
    std::string fault, manifestText;
    std::span<const uint8_t> data;
    auto manifest = Parse(bytes, data, manifestText, fault);
    if (!manifest) {
        Debug::LogError("AssetBundle: refused " + std::string(source) + ": " + fault);
        return nullptr;
    }
    if (FindLoaded(manifest->name)) {
        Debug::LogError("AssetBundle: " + std::string(source) + ": a bundle named '" + manifest->name +
                        "' is already loaded");
        return nullptr;
    }
    if (!Caching::Ready()) {
        Debug::LogError("AssetBundle: " + std::string(source) + ": the bundle cache folder is not available");
        return nullptr;
    }
    // Keyed by the whole bundle: the manifest holds the data's hash, so a new manifest over the same
    // data is another cache entry, and so is new data.
    auto folder = Caching::Folder() / (manifest->name + "-" + ContentHash::Sha256Hex(manifestText).substr(0, 16));
    nlohmann::json marker = ReadMarker(folder);
    std::string copyFault = marker.is_object() ? CopyFault(folder, *manifest, marker) : "not cached";
    bool cached = copyFault.empty();
    if (marker.is_object() && !cached && !DropCopy(folder, source, copyFault)) {
        Debug::LogError("AssetBundle: " + std::string(source) + ": could not drop the damaged cached copy");
        return nullptr;
    }
    if (!cached) {
        CountHash(manifest->name);
        if (ContentHash::Sha256Hex(data) != manifest->hash) {
            Debug::LogError("AssetBundle: refused " + std::string(source) +
                            ": the content does not match its hash (damaged or altered)");
            return nullptr;
        }
        if (!WriteToCache(folder, *manifest, data)) {
            Debug::LogError("AssetBundle: " + std::string(source) + ": could not write the bundle into the cache");
            return nullptr;
        }
    }
    if (!AddSource(folder, source, cacheVersion)) {
        Debug::LogError("AssetBundle: " + std::string(source) + ": could not record the download in the cache");
        return nullptr;
    }
    return Open(std::move(*manifest), std::move(folder), source);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromCache(std::string_view source, int cacheVersion)
{
    EnsureAttached();
    auto folder = FindCached(source, cacheVersion);
    if (!folder)
        return nullptr;
    auto text = Files::ReadAllText(*folder / "manifest.json");
    std::string fault;
    auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
    AssetBundleManifest manifest;
    if (json.is_object()) {
        manifest.name = JsonValue(json, "name", "");
        manifest.version = JsonValue(json, "version", 0);
        manifest.hash = JsonValue(json, "hash", "");
        for (const auto& d : JsonValue(json, "dependencies", nlohmann::json::array()))
            if (d.is_string())
                manifest.dependencies.push_back(d.get<std::string>());
    }
    const uint64_t any = UINT64_MAX;
    if (manifest.name.empty() ||
        !ReadEntries(JsonValue(json, "assets", nlohmann::json()), "assets", any, manifest.assets, fault) ||
        !ReadEntries(JsonValue(json, "scenes", nlohmann::json()), "scenes", any, manifest.scenes, fault)) {
        Debug::LogError("AssetBundle: the cached copy of " + std::string(source) + " is damaged" +
                        (fault.empty() ? "" : ": " + fault));
        return nullptr;
    }
    if (FindLoaded(manifest.name)) {
        Debug::LogError("AssetBundle: " + std::string(source) + ": a bundle named '" + manifest.name +
                        "' is already loaded");
        return nullptr;
    }
    if (auto copyFault = CopyFault(*folder, manifest, ReadMarker(*folder)); !copyFault.empty()) {
        DropCopy(*folder, source, copyFault); // the caller downloads the bundle again
        return nullptr;
    }
    return Open(std::move(manifest), std::move(*folder), source);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(AssetBundleManifest manifest, std::filesystem::path folder,
                                               std::string_view source)
{
    auto bundle = std::make_shared<AssetBundle>();
    bundle->m_manifest = std::move(manifest);
    bundle->m_folder = std::move(folder);
    for (const auto& scene : bundle->m_manifest.scenes) {
        auto text = Files::ReadAllText(bundle->m_folder / "Resources" / scene.path);
        auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
        if (!json.is_object()) {
            Debug::LogError("AssetBundle: " + std::string(source) + ": scene '" + scene.path + "' is not a scene file");
            return nullptr;
        }
        bundle->m_scenes[std::filesystem::path(scene.path).stem().string()] = std::move(json);
    }
    S().loaded.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file)
{
    auto bytes = Files::ReadAllBytes(file);
    if (!bytes) {
        Debug::LogError("AssetBundle: cannot read " + file.string());
        return nullptr;
    }
    return LoadFromMemory(*bytes, file.string());
}

std::shared_ptr<AssetBundle::CreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& file)
{
    EnsureAttached();
    auto request = std::make_shared<CreateRequest>();
    auto bytes = std::make_shared<std::optional<std::vector<uint8_t>>>();
    // Frame one reads the file, frame two checks and opens it.
    S().pending.push_back([request, bytes, file] {
        *bytes = Files::ReadAllBytes(file);
        request->SetProgress(0.5f);
        S().pending.push_back([request, bytes, file] {
            if (*bytes)
                request->m_bundle = LoadFromMemory(**bytes, file.string());
            else
                Debug::LogError("AssetBundle: cannot read " + file.string());
            request->Complete();
        });
    });
    if (!Runtime::Exists()) {
        // No frames to wait for: do it now.
        RunPending();
        RunPending();
    }
    return request;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::AllLoaded() { return S().loaded; }

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view name)
{
    for (const auto& b : S().loaded)
        if (b->Name() == name)
            return b;
    return nullptr;
}

void AssetBundle::UnloadAll(bool unloadAllLoadedObjects)
{
    auto all = S().loaded;
    for (auto& b : all)
        b->Unload(unloadAllLoadedObjects);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> out;
    for (const auto& e : m_manifest.assets)
        out.push_back(e.name);
    return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const
{
    std::vector<std::string> out;
    for (const auto& e : m_manifest.scenes)
        out.push_back(e.path);
    return out;
}

const AssetBundleEntry* AssetBundle::FindEntry(std::string_view name, const std::vector<AssetBundleEntry>& list) const
{
    for (const auto& e : list)
        if (e.name == name || e.path == name)
            return &e;
    const AssetBundleEntry* found = nullptr;
    for (const auto& e : list)
        if (std::filesystem::path(e.path).stem() == name) {
            if (found && found->name != e.name)
                return nullptr; // ambiguous short name
            found = &e;
        }
    return found;
}

bool AssetBundle::Contains(std::string_view name) const { return FindEntry(name, m_manifest.assets) != nullptr; }

std::shared_ptr<void> AssetBundle::LoadAssetKind(std::type_index kind, std::string_view name)
{
    if (!m_loaded) {
        Debug::LogError("AssetBundle '" + Name() + "': LoadAsset after the bundle was unloaded");
        return nullptr;
    }
    const AssetBundleEntry* entry = FindEntry(name, m_manifest.assets);
    if (!entry)
        return nullptr;
    auto key = std::make_pair(kind, entry->name);
    if (auto taken = m_taken.find(key); taken != m_taken.end())
        return taken->second;
    std::shared_ptr<void> asset;
    {
        ResourceRootSwap swap(m_folder);
        asset = Resources::LoadKind(kind, entry->name);
    }
    if (asset)
        m_taken[key] = asset;
    return asset;
}

std::shared_ptr<AssetBundle::AssetRequest> AssetBundle::LoadAssetKindAsync(std::type_index kind, std::string_view name)
{
    EnsureAttached();
    auto request = std::make_shared<AssetRequest>();
    std::weak_ptr<AssetBundle> self = weak_from_this();
    std::string wanted(name);
    S().pending.push_back([request, self, kind, wanted] {
        if (auto bundle = self.lock())
            request->m_asset = bundle->LoadAssetKind(kind, wanted);
        request->Complete();
    });
    if (!Runtime::Exists())
        RunPending();
    return request;
}

const nlohmann::json* AssetBundle::FindScene(std::string_view name)
{
    if (!m_loaded)
        return nullptr;
    auto it = m_scenes.find(name);
    return it == m_scenes.end() ? nullptr : &it->second;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects)
{
    if (!m_loaded)
        return;
    m_loaded = false;
    if (unloadAllLoadedObjects) {
        ResourceRootSwap swap(m_folder);
        for (const auto& [key, asset] : m_taken)
            Resources::Unload(key.second);
    }
    m_taken.clear();
    m_scenes.clear();
    std::erase_if(S().loaded, [this](const auto& b) { return b.get() == this; });
}

namespace Caching {

std::filesystem::path Folder() { return std::filesystem::path(Application::PersistentDataPath()) / "AssetBundleCache"; }

bool Ready() { return Files::CreateDirectories(Folder()); }

bool IsVersionCached(std::string_view nameOrSource, int version)
{
    return FindCached(nameOrSource, version).has_value();
}

int ContentHashes(std::string_view bundleName)
{
    auto it = S().hashed.find(bundleName);
    return it == S().hashed.end() ? 0 : it->second;
}

bool ClearCache()
{
    bool all = true;
    std::error_code ec;
    for (const auto& dir : std::filesystem::directory_iterator(Folder(), ec)) {
        bool inUse = std::any_of(S().loaded.begin(), S().loaded.end(),
                                 [&](const auto& b) { return b->CacheFolder() == dir.path(); });
        if (inUse) {
            all = false; // a loaded bundle still reads from it
            continue;
        }
        S().intact.erase(dir.path());
        all = Files::DeleteDirectory(dir.path()) && all;
    }
    return all;
}

} // namespace Caching

namespace AssetBundleBuilder {

std::string KindOfExtension(std::string_view extension)
{
    static const std::pair<const char*, const char*> kinds[] = {
        {".json", "TextAsset"},
        {".txt", "TextAsset"},
        {".bytes", "TextAsset"},
        {".csv", "TextAsset"},
        {".xml", "TextAsset"},
        {".prefab", "TemplateAsset"},
        {".asset", "SettingsAsset"},
        {".png", "Texture2D"},
        {".jpg", "Texture2D"},
        {".jpeg", "Texture2D"},
        {".mat", "Material"},
        {".mesh", "Mesh"},
        {".ttf", "Font"},
        {".wav", "AudioClip"},
        {".clip", "AudioClip"},
        {".mixer", "AudioMixer"},
        {".anim", "AnimationClip"},
        {".controller", "AnimatorController"},
        {".overrideController", "AnimatorOverrideController"},
    };
    for (auto& [ext, kind] : kinds)
        if (extension == ext)
            return kind;
    return {};
}

std::optional<std::vector<uint8_t>> Build(const Plan& plan)
{
    if (plan.name.empty() || !IsSafeRelative(plan.name)) {
        Debug::LogError("AssetBundleBuilder: the bundle needs a plain name");
        return std::nullopt;
    }
    std::vector<uint8_t> data;
    nlohmann::json assets = nlohmann::json::array(), scenes = nlohmann::json::array();
    auto add = [&](const std::string& path, nlohmann::json& list, const std::string& kind) {
        if (!IsSafeRelative(path)) {
            Debug::LogError("AssetBundleBuilder: '" + path + "' is not a path inside " + plan.root.string());
            return false;
        }
        auto bytes = Files::ReadAllBytes(plan.root / path);
        if (!bytes)
            return false;
        list.push_back({{"name", WithoutExtension(path)},
                        {"kind", kind},
                        {"path", path},
                        {"offset", data.size()},
                        {"size", bytes->size()}});
        data.insert(data.end(), bytes->begin(), bytes->end());
        return true;
    };
    for (const auto& path : plan.assets)
        if (!add(path, assets, KindOfExtension(std::filesystem::path(path).extension().string())))
            return std::nullopt;
    for (const auto& path : plan.scenes)
        if (!add(path, scenes, "Scene"))
            return std::nullopt;
    nlohmann::json manifest = {{"name", plan.name},
                               {"version", plan.version},
                               {"dependencies", plan.dependencies},
                               {"hash", ContentHash::Sha256Hex(data)},
                               {"assets", assets},
                               {"scenes", scenes}};
    std::string text = manifest.dump();
    std::vector<uint8_t> out(Magic, Magic + sizeof Magic);
    WriteU32(out, AssetBundle::FormatVersion);
    WriteU32(out, static_cast<uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

bool BuildToFile(const Plan& plan, const std::filesystem::path& output)
{
    auto bytes = Build(plan);
    return bytes && Files::WriteAtomically(output, *bytes);
}

std::vector<std::string> ListAssets(const std::filesystem::path& root, std::string_view folder)
{
    std::vector<std::string> out;
    for (const auto& file : Files::ListFiles(root / std::string(folder), true)) {
        std::error_code ec;
        auto rel = std::filesystem::relative(file, root, ec).generic_string();
        if (!ec && !rel.empty() && rel.rfind("Scenes/", 0) != 0)
            out.push_back(rel);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace AssetBundleBuilder

} // namespace Engine
