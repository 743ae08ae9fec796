#pragma once

// Asset bundles: resources packed into one archive file of ours, loaded at run time by name.
//
// File form: the 8 bytes "QVBUNDLE", a little-endian u32 format version (1), a u32 manifest
// length, the manifest (JSON), then the data section with every entry's bytes:
//   {"name": "gifts", "version": 3, "dependencies": ["common"], "hash": "<sha-256 of the data>",
//    "assets": [{"name": "Gifts/box", "kind": "TextAsset", "path": "Gifts/box.json", "offset": 0, "size": 42}],
//    "scenes": [{"name": "GiftRoom", "path": "Scenes/GiftRoom.json", "offset": 42, "size": 900}]}
// A bundle whose header, manifest, entry ranges or content hash do not check out is refused with
// an error, and nothing of it is used. Entry paths are relative and stay inside the bundle.
//
// An open bundle keeps its bytes in memory and mounts its entries, read-only, at
// "CacheFolder()/Resources/<entry path>" (see Files::Mount); assets are read from there by the
// loader of their kind, as built-in resources are, and references between assets of one bundle (a
// controller's clips, say) resolve inside it. Unloading the bundle takes the mount away. Opening a
// bundle writes nothing to disk, except a download loaded with a cache version: that one is kept
// for later starts as one file (its bytes) and a marker under the data folder's disk cache. A
// cached copy is checked as a download is when it is read back; one that fails (altered, cut
// short) is dropped with a warning, so that the caller downloads it again. A start hashes each
// bundle's content once: opening the same bytes again in that start is recognised by a quick
// checksum. Main thread only, but for ReadAheadFromHelper; ReadAhead's helpers only map and read
// the files they were given.

#include "engine/core/AsyncOperation.h"
#include "engine/core/Files.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

namespace detail {
struct ParsedBundle;
}

struct AssetBundleEntry {
    std::string name; // the path without its extension ("Gifts/box")
    std::string kind; // "TextAsset", "Texture2D", "Scene", ...
    std::string path; // with its extension, relative to the bundle root
    uint64_t offset = 0;
    uint64_t size = 0;
};

struct AssetBundleManifest {
    std::string name;
    int version = 0;
    std::vector<std::string> dependencies;
    std::string hash;
    std::vector<AssetBundleEntry> assets;
    std::vector<AssetBundleEntry> scenes;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    static constexpr uint32_t FormatVersion = 1;

    // Opens and checks a bundle file; null, with an error naming the file and the fault.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    // The same for bytes in memory (a download); `source` names them in messages. With a cache
    // version (0 or more) the cached copy is also recorded under `source` and that version, for
    // LoadFromCache.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const uint8_t> bytes, std::string_view source,
                                                       int cacheVersion = -1);
    // A bundle cached from `source` (a download address) at that version, without reading it
    // again; null when there is none.
    static std::shared_ptr<AssetBundle> LoadFromCache(std::string_view source, int cacheVersion);
    // Opens over a few frames; the operation's Bundle() is set (or stays null) once it is done.
    class CreateRequest;
    static std::shared_ptr<CreateRequest> LoadFromFileAsync(const std::filesystem::path& file);
    // Has helper threads (three, the files dealt out in turn) map these bundle files and read and
    // check their manifests and contents beside the main thread, so that loading one of them later
    // (LoadFromFile, LoadFromFileAsync) finds that done. A file loaded before a helper reached it
    // is loaded as ever and skipped by the helper; one changed on the disk since a helper read it
    // is read again; a file asked for twice is read ahead once.
    // What is not loaded by the time the runtime of the loads ends is dropped with it.
    static void ReadAhead(const std::vector<std::filesystem::path>& files);
    // The same from a helper thread that works ahead itself: the files are only queued, and what
    // is not loaded is dropped with the runtime that first loads a bundle.
    static void ReadAheadFromHelper(const std::vector<std::filesystem::path>& files);
    // Waits until the helpers have read every file asked for.
    static void FinishReadAhead();

    // Bundles loaded and not yet unloaded; a bundle of the same name may be open only once.
    static std::vector<std::shared_ptr<AssetBundle>> AllLoaded();
    static bool AnyLoaded();
    static std::shared_ptr<AssetBundle> FindLoaded(std::string_view name);
    static void UnloadAll(bool unloadAllLoadedObjects);

    const AssetBundleManifest& Manifest() const { return m_manifest; }
    const std::string& Name() const { return m_manifest.name; }
    bool IsLoaded() const { return m_loaded; }
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    // By full name ("Gifts/box") or, when only one asset has it, by short name ("box").
    bool Contains(std::string_view name) const;

    // Loads an asset of kind T; null when the bundle has none of that name and kind (or is
    // unloaded). Loading the same asset again gives the same object.
    template <class T> std::shared_ptr<T> LoadAsset(std::string_view name)
    {
        return std::static_pointer_cast<T>(LoadAssetKind(typeid(T), name));
    }
    std::shared_ptr<void> LoadAssetKind(std::type_index kind, std::string_view name);
    // Loads over the next frame; the operation's Asset<T>() is set once it is done.
    class AssetRequest;
    template <class T> std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name)
    {
        return LoadAssetKindAsync(typeid(T), name);
    }
    std::shared_ptr<AssetRequest> LoadAssetKindAsync(std::type_index kind, std::string_view name);

    // The scene of that name in the bundle (file data in the scene-file form), or null.
    const nlohmann::json* FindScene(std::string_view name);

    // Ends the bundle. With `unloadAllLoadedObjects` the assets taken from it are dropped from the
    // caches too (holders keep theirs; later loads read them again); without, they stay cached.
    void Unload(bool unloadAllLoadedObjects);

    // The bundle's folder in the disk cache: its entries are mounted under "Resources" in it while
    // it is loaded, and a cached download keeps its copy there.
    const std::filesystem::path& CacheFolder() const { return m_folder; }

private:
    // `fromFile`: the bytes are a bundle file's, which its recorded checksum may vouch for.
    static std::shared_ptr<AssetBundle> OpenBytes(Files::HeldBytes bytes, std::string_view source, int cacheVersion,
                                                  bool fromFile);
    // The same for bytes whose header and manifest are read already.
    static std::shared_ptr<AssetBundle> OpenParsed(Files::HeldBytes bytes, detail::ParsedBundle parsed,
                                                   std::string_view source, int cacheVersion, bool fromFile);
    // `mountIndex`: the entries indexed for the mount already, when they are.
    static std::shared_ptr<AssetBundle> Open(AssetBundleManifest manifest, std::span<const uint8_t> data,
                                             std::shared_ptr<const void> bytes, std::filesystem::path folder,
                                             std::string_view source,
                                             std::optional<Files::Mount::Index> mountIndex = std::nullopt);
    const AssetBundleEntry* FindEntry(std::string_view name, const std::vector<AssetBundleEntry>& list) const;

    AssetBundleManifest m_manifest;
    std::filesystem::path m_folder;
    std::shared_ptr<const void> m_bytes; // keeps the whole bundle, as held from its file or downloaded
    Files::Mount m_mount;
    bool m_loaded = true;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> m_taken;
    std::map<std::string, nlohmann::json, std::less<>> m_scenes;
};

class AssetBundle::CreateRequest : public AsyncOperation {
public:
    const std::shared_ptr<AssetBundle>& Bundle() const { return m_bundle; }

private:
    friend class AssetBundle;
    std::shared_ptr<AssetBundle> m_bundle;
};

class AssetBundle::AssetRequest : public AsyncOperation {
public:
    template <class T> std::shared_ptr<T> Asset() const { return std::static_pointer_cast<T>(m_asset); }

private:
    friend class AssetBundle;
    std::shared_ptr<void> m_asset;
};

// The disk cache of downloaded bundles, under "<data folder>/AssetBundleCache".
namespace Caching {
// True when the cache folder exists or could be made.
bool Ready();
std::filesystem::path Folder();
// By bundle name and manifest version, or by download address and cache version.
bool IsVersionCached(std::string_view nameOrSource, int version);
// Deletes every cached bundle but those of loaded bundles; false when one was kept or could not be
// deleted.
bool ClearCache();
// How often this start has hashed the named bundle's content (its bytes or its cached copy): once
// at most, and once more when a damaged copy is dropped and the bundle is downloaded again. A
// bundle file that matches the checksum its builder recorded is not hashed.
int ContentHashes(std::string_view bundleName);
} // namespace Caching

// Builds bundle files from resource files.
namespace AssetBundleBuilder {

// What goes into one bundle: its name, version, dependencies and the files it packs.
struct Plan {
    std::string name;
    int version = 1;
    std::vector<std::string> dependencies;
    // Files relative to `root`, with their extensions; scenes are files under "Scenes/".
    std::filesystem::path root;
    std::vector<std::string> assets;
    std::vector<std::string> scenes;
};

// The kind a file is loaded as, by its extension ("TextAsset" for ".json", ...); "" if unknown.
std::string KindOfExtension(std::string_view extension);
// The bundle's bytes; nothing, with an error, when a file is missing or a path leaves the root.
std::optional<std::vector<uint8_t>> Build(const Plan& plan);
bool BuildToFile(const Plan& plan, const std::filesystem::path& output);
// Every file under `root/folder` as a plan's asset list (scenes excluded), sorted.
std::vector<std::string> ListAssets(const std::filesystem::path& root, std::string_view folder = {});

} // namespace AssetBundleBuilder

} // namespace Engine
