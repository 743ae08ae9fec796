#include "engine/resources/AssetBundle.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/JsonRead.h"
#include "engine/core/WorkAhead.h"
#include "engine/resources/ContentHash.h"
#include "engine/resources/ManifestText.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

constexpr char Magic[8] = {'Q', 'V', 'B', 'U', 'N', 'D', 'L', 'E'};
constexpr size_t HeaderSize = 16;
constexpr const char* CompleteMarker = ".complete";
constexpr const char* CopyFileName = "bundle"; // a cached download's bytes, as downloaded

uint32_t ReadU32(std::span<const uint8_t> b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

void WriteU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// Relative, without "." or ".." parts, so an entry can never lie outside its bundle's folder.
bool IsSafeRelative(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// "Gifts/box.json" is "Gifts/box"; a name that starts with its only dot keeps it (".hidden").
std::string WithoutExtension(std::string_view path)
{
    const size_t slash = path.rfind('/');
    const size_t name = slash == std::string_view::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot <= name || path.substr(name) == "..")
        return std::string(path);
    return std::string(path.substr(0, dot));
}

// The file name of an entry path without its last extension, as std::filesystem::path::stem()
// gives it for a path that IsSafeRelative takes ("d/a.b.txt" is "a.b", "d/.hidden" is ".hidden"),
// without building a path for it: a short name is looked for among all of a bundle's entries.
std::string_view StemOf(std::string_view path)
{
    const size_t slash = path.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = file.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot);
}

// What a start knows of bundle bytes whose content hash checked out: their size and checksum, by
// cache key. Opening the same bytes again in the same start is not hashed again.
struct Checked {
    uint64_t size = 0;
    uint64_t checksum = 0;
    bool operator==(const Checked&) const = default;
};

struct BundleState {
    std::vector<std::shared_ptr<AssetBundle>> loaded;
    std::vector<std::function<void()>> pending; // work for the next frame
    std::weak_ptr<void> attachment;
    std::map<std::string, Checked, std::less<>> checked;
    std::map<std::string, int, std::less<>> hashed; // content hashes per bundle name in this start
};

BundleState& S()
{
    static BundleState state;
    return state;
}

void ForgetReadAhead();

// Ends with the runtime that runs the pending work: bundles of that runtime are unloaded, and
// what was read ahead for it and not loaded is dropped.
struct RuntimeGuard {
    ~RuntimeGuard()
    {
        ForgetReadAhead();
        S().pending.clear();
        AssetBundle::UnloadAll(false);
        S().checked.clear();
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

bool ReadEntries(ManifestText::List& list, const char* what, uint64_t dataSize, std::vector<AssetBundleEntry>& out,
                 std::string& fault)
{
    using State = ManifestText::List::State;
    if (list.state == State::Absent || list.state == State::Null)
        return true;
    if (list.state == State::NotAList) {
        fault = std::string("\"") + what + "\" is not a list";
        return false;
    }
    out.reserve(list.entries.size());
    for (auto& e : list.entries) {
        if (!e.object || !e.path || !e.offset || !e.size) {
            fault = std::string("an entry of \"") + what + "\" lacks its path, offset or size";
            return false;
        }
        AssetBundleEntry entry;
        entry.path = std::move(*e.path);
        entry.offset = *e.offset;
        entry.size = *e.size;
        if (e.kind)
            entry.kind = std::move(*e.kind);
        entry.name = e.name ? std::move(*e.name) : WithoutExtension(entry.path);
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

} // namespace

// A bundle's bytes with their header, manifest and entry ranges read; the content hash is checked
// apart, once the bundle is going to be used.
struct detail::ParsedBundle {
    AssetBundleManifest manifest;
    std::span<const uint8_t> manifestBytes;
    std::span<const uint8_t> data;
    std::string key;                  // the cache entry's name (KeyOf), set by whoever opens the bytes
    std::string manifestDigest;       // worked out on first use (ManifestDigest)
    std::optional<uint64_t> checksum; // the data's quick checksum, where the builder recorded it
    // The quick checksums of the manifest and the data, and the entries indexed for the bundle's
    // mount, where a read-ahead worked them out.
    std::optional<uint64_t> manifestSum;
    std::optional<uint64_t> dataSum;
    std::optional<Files::Mount::Index> mountIndex;
};

namespace {

using Parsed = detail::ParsedBundle;

// A checksum as the builder writes it: 16 lowercase hexadecimal digits.
std::string ChecksumText(uint64_t checksum)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, checksum >>= 4)
        text[static_cast<size_t>(i)] = Digits[checksum & 0xf];
    return text;
}

// The checksum a manifest records, or none for any other text (the content is then hashed).
std::optional<uint64_t> ReadChecksum(const std::optional<std::string>& text)
{
    if (!text || text->size() != 16)
        return std::nullopt;
    uint64_t value = 0;
    for (const char c : *text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | static_cast<uint64_t>(digit);
    }
    return value;
}

std::optional<Parsed> Parse(std::span<const uint8_t> bytes, std::string& fault)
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
    const auto manifestBytes = bytes.subspan(HeaderSize, manifestSize);
    const std::string_view text(reinterpret_cast<const char*>(manifestBytes.data()), manifestBytes.size());
    ManifestText read;
    if (!ReadManifestText(text, read) || !read.object || !read.name || !read.hash) {
        fault = "the manifest is not readable";
        return std::nullopt;
    }
    Parsed parsed;
    parsed.manifestBytes = manifestBytes;
    parsed.data = bytes.subspan(HeaderSize + manifestSize);
    AssetBundleManifest& manifest = parsed.manifest;
    manifest.name = std::move(*read.name);
    manifest.version = read.version;
    manifest.hash = std::move(*read.hash);
    manifest.dependencies = std::move(read.dependencies);
    parsed.checksum = ReadChecksum(read.checksum);
    if (manifest.name.empty() || !IsSafeRelative(manifest.name)) {
        fault = "the bundle name is empty or not a plain name";
        return std::nullopt;
    }
    const uint64_t dataSize = parsed.data.size();
    if (!ReadEntries(read.assets, "assets", dataSize, manifest.assets, fault) ||
        !ReadEntries(read.scenes, "scenes", dataSize, manifest.scenes, fault))
        return std::nullopt;
    return parsed;
}

// The manifest's SHA-256 digest, which a cached copy's marker records.
const std::string& ManifestDigest(Parsed& parsed)
{
    if (parsed.manifestDigest.empty())
        parsed.manifestDigest = ContentHash::Sha256Hex(parsed.manifestBytes);
    return parsed.manifestDigest;
}

// The cache entry's name: the bundle's folder, under which its resources are read and cached,
// and the key of what this start has checked. It follows the whole manifest, which holds the
// data's hash, so a new manifest over the same data is another entry, and so is new data. Bytes
// kept in the cache or from elsewhere are named by the manifest's digest, as their marker
// records it. A bundle file opened in place is named by the manifest's quick checksum: that file's
// manifest is its own word (ContentChecksOut), and the start opens every shipped bundle, whose
// manifests it would otherwise all hash.
std::string KeyOf(Parsed& parsed, bool fileOpenedInPlace)
{
    const std::string id =
        !fileOpenedInPlace
            ? ManifestDigest(parsed).substr(0, 16)
            : ChecksumText(parsed.manifestSum ? *parsed.manifestSum : ContentHash::Checksum64(parsed.manifestBytes));
    return parsed.manifest.name + "-" + id;
}

// Where a bundle's bytes come from: a bundle file on this device, or bytes from elsewhere (a
// download, or a cached copy of one).
enum class Origin { File, Elsewhere };

// True when the data matches the manifest's content hash, hashing it only when this start has not
// checked the same bytes before. A bundle file's hash is its own manifest's word, so for its bytes
// it tells only whether the file was damaged since it was built; the checksum the builder recorded
// beside it tells that as well, and a file that matches it is not hashed. Bytes from elsewhere are
// always hashed once: a download is vouched for by its digest.
bool ContentChecksOut(const Parsed& parsed, Origin origin)
{
    const Checked seen{parsed.data.size(), parsed.dataSum ? *parsed.dataSum : ContentHash::Checksum64(parsed.data)};
    if (auto it = S().checked.find(parsed.key); it != S().checked.end() && it->second == seen)
        return true;
    if (origin == Origin::File && parsed.checksum == seen.checksum)
        return true;
    ++S().hashed[parsed.manifest.name];
    if (ContentHash::Sha256Hex(parsed.data) != parsed.manifest.hash)
        return false;
    S().checked[parsed.key] = seen;
    return true;
}

// A bundle file as the read-ahead left it: held with the stamp it had then, and its header and
// manifest read with both checksums worked out, unless the read failed (the load then reads the
// file again and reports why).
struct ReadAheadFile {
    Files::HeldBytes bytes;
    Files::FileStamp stamp;
    std::optional<Parsed> parsed;
};

// A bundle's entries as its mount lays them out: the assets, then the scenes.
std::vector<Files::Mount::File> MountFiles(const AssetBundleManifest& manifest, std::span<const uint8_t> data)
{
    std::vector<Files::Mount::File> files;
    files.reserve(manifest.assets.size() + manifest.scenes.size());
    for (const auto* list : {&manifest.assets, &manifest.scenes})
        for (const auto& e : *list)
            files.push_back({e.path, data.subspan(static_cast<size_t>(e.offset), static_cast<size_t>(e.size))});
    return files;
}

// What the read-ahead makes of a bundle file; nothing for a file it cannot map.
std::optional<ReadAheadFile> ReadBundleFile(const std::string& file)
{
    auto mapped = Files::MapDiskFile(file);
    if (!mapped)
        return std::nullopt;
    ReadAheadFile read{std::move(mapped->first), mapped->second, std::nullopt};
    std::string fault;
    read.parsed = Parse(read.bytes.bytes, fault);
    if (read.parsed) {
        read.parsed->manifestSum = ContentHash::Checksum64(read.parsed->manifestBytes);
        read.parsed->dataSum = ContentHash::Checksum64(read.parsed->data);
        read.parsed->mountIndex = Files::Mount::IndexFiles(MountFiles(read.parsed->manifest, read.parsed->data));
    }
    return read;
}

// The shipped game opens a score of bundles in its first frames, and a bundle's read-ahead is
// mostly its checksums: one helper finishes too late for the main thread, which then reads and
// checks the rest itself.
constexpr int BundleHelpers = 3;

WorkAhead<ReadAheadFile>& Lane()
{
    static WorkAhead<ReadAheadFile> lane(ReadBundleFile, BundleHelpers);
    return lane;
}

void ForgetReadAhead() { Lane().Forget(); }

bool AlreadyLoaded(const std::string& name, std::string_view source)
{
    if (!AssetBundle::FindLoaded(name))
        return false;
    Debug::LogError("AssetBundle: " + std::string(source) + ": a bundle named '" + name + "' is already loaded");
    return true;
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

// A download kept for later starts: its bytes as one file, then a marker naming it, so that a
// half-written folder is never taken for a cached bundle. The marker keeps the sources recorded
// before. Nothing is flushed to disk: a copy that a power cut left torn fails its hash when it is
// read and is downloaded again, so the cache needs no flush to stay right.
bool WriteCopy(const std::filesystem::path& folder, Parsed& parsed, std::span<const uint8_t> bytes,
               std::string_view source, int cacheVersion)
{
    if (!Caching::Ready() || !Files::CreateDirectories(folder) ||
        !Files::ReplaceAtomically(folder / CopyFileName, bytes))
        return false;
    nlohmann::json marker = ReadMarker(folder);
    nlohmann::json sources =
        marker.is_object() ? JsonValue(marker, "sources", nlohmann::json::array()) : nlohmann::json::array();
    if (!sources.is_array())
        sources = nlohmann::json::array();
    nlohmann::json key = {{"source", std::string(source)}, {"version", cacheVersion}};
    if (std::find(sources.begin(), sources.end(), key) == sources.end())
        sources.push_back(key);
    marker = {{"name", parsed.manifest.name},
              {"version", parsed.manifest.version},
              {"hash", parsed.manifest.hash},
              {"manifest", ManifestDigest(parsed)},
              {"sources", sources}};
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
    auto copy = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
    const std::span<const uint8_t> held(*copy);
    return OpenBytes({held, std::move(copy)}, source, cacheVersion, false);
}

std::shared_ptr<AssetBundle> AssetBundle::OpenBytes(Files::HeldBytes bytes, std::string_view source, int cacheVersion,
                                                    bool fromFile)
{
    EnsureAttached();
    std::string fault;
    auto parsed = Parse(bytes.bytes, fault);
    if (!parsed) {
        Debug::LogError("AssetBundle: refused " + std::string(source) + ": " + fault);
        return nullptr;
    }
    return OpenParsed(std::move(bytes), std::move(*parsed), source, cacheVersion, fromFile);
}

std::shared_ptr<AssetBundle> AssetBundle::OpenParsed(Files::HeldBytes bytes, detail::ParsedBundle parsed,
                                                     std::string_view source, int cacheVersion, bool fromFile)
{
    if (AlreadyLoaded(parsed.manifest.name, source))
        return nullptr;
    parsed.key = KeyOf(parsed, fromFile && cacheVersion < 0);
    if (!ContentChecksOut(parsed, fromFile ? Origin::File : Origin::Elsewhere)) {
        Debug::LogError("AssetBundle: refused " + std::string(source) +
                        ": the content does not match its hash (damaged or altered)");
        return nullptr;
    }
    auto folder = Caching::Folder() / parsed.key;
    if (cacheVersion >= 0 && !WriteCopy(folder, parsed, bytes.bytes, source, cacheVersion)) {
        Debug::LogError("AssetBundle: " + std::string(source) + ": could not write the bundle into the cache");
        return nullptr;
    }
    return Open(std::move(parsed.manifest), parsed.data, std::move(bytes.owner), std::move(folder), source,
                std::move(parsed.mountIndex));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromCache(std::string_view source, int cacheVersion)
{
    EnsureAttached();
    auto folder = FindCached(source, cacheVersion);
    if (!folder)
        return nullptr;
    // A copy that does not check out is dropped, and the caller downloads the bundle again.
    auto drop = [&](const std::string& fault) {
        Debug::LogWarning("AssetBundle: the cached copy of " + std::string(source) + " in " + folder->string() +
                          " is dropped: " + fault);
        Files::DeleteDirectory(*folder);
        return nullptr;
    };
    const auto file = *folder / CopyFileName;
    if (!Files::Exists(file))
        return drop("its bundle file is missing");
    auto bytes = Files::HoldBytes(file);
    if (!bytes)
        return drop("its bundle file cannot be read");
    std::string fault;
    auto parsed = Parse(bytes->bytes, fault);
    if (!parsed)
        return drop(fault);
    if (ManifestDigest(*parsed) != JsonValue(ReadMarker(*folder), "manifest", ""))
        return drop("its manifest is not the one recorded when it was written");
    if (AlreadyLoaded(parsed->manifest.name, source))
        return nullptr;
    parsed->key = KeyOf(*parsed, false);
    if (!ContentChecksOut(*parsed, Origin::Elsewhere))
        return drop("its content does not match its hash");
    return Open(std::move(parsed->manifest), parsed->data, std::move(bytes->owner), std::move(*folder), source);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(AssetBundleManifest manifest, std::span<const uint8_t> data,
                                               std::shared_ptr<const void> bytes, std::filesystem::path folder,
                                               std::string_view source, std::optional<Files::Mount::Index> mountIndex)
{
    auto bundle = std::make_shared<AssetBundle>();
    bundle->m_manifest = std::move(manifest);
    bundle->m_folder = std::move(folder);
    auto entryBytes = [&](const AssetBundleEntry& e) {
        return data.subspan(static_cast<size_t>(e.offset), static_cast<size_t>(e.size));
    };
    for (const auto& scene : bundle->m_manifest.scenes) {
        const auto file = entryBytes(scene);
        const auto* text = reinterpret_cast<const char*>(file.data());
        auto json = nlohmann::json::parse(text, text + file.size(), nullptr, false);
        if (!json.is_object()) {
            Debug::LogError("AssetBundle: " + std::string(source) + ": scene '" + scene.path + "' is not a scene file");
            return nullptr;
        }
        bundle->m_scenes[std::filesystem::path(scene.path).stem().string()] = std::move(json);
    }
    bundle->m_mount = Files::Mount(
        bundle->m_folder / "Resources",
        mountIndex ? std::move(*mountIndex) : Files::Mount::IndexFiles(MountFiles(bundle->m_manifest, data)), bytes);
    bundle->m_bytes = std::move(bytes);
    S().loaded.push_back(bundle);
    return bundle;
}

void AssetBundle::ReadAhead(const std::vector<std::filesystem::path>& files)
{
    EnsureAttached();
    Lane().Add(files);
}

void AssetBundle::ReadAheadFromHelper(const std::vector<std::filesystem::path>& files) { Lane().Add(files); }

void AssetBundle::FinishReadAhead() { Lane().Finish(); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file)
{
    if (auto ahead = Lane().TakeUnchanged(file); ahead && ahead->parsed)
        return OpenParsed(std::move(ahead->bytes), std::move(*ahead->parsed), file.string(), -1, true);
    auto bytes = Files::HoldBytes(file);
    if (!bytes) {
        Debug::LogError("AssetBundle: cannot read " + file.string());
        return nullptr;
    }
    return OpenBytes(std::move(*bytes), file.string(), -1, true);
}

std::shared_ptr<AssetBundle::CreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& file)
{
    EnsureAttached();
    auto request = std::make_shared<CreateRequest>();
    // Frame one reads the file, frame two checks and opens it.
    S().pending.push_back([request, file] {
        auto ahead = Lane().TakeUnchanged(file);
        if (ahead && ahead->parsed) {
            request->SetProgress(0.5f);
            S().pending.push_back([request, ahead = std::make_shared<ReadAheadFile>(std::move(*ahead)), file] {
                request->m_bundle =
                    OpenParsed(std::move(ahead->bytes), std::move(*ahead->parsed), file.string(), -1, true);
                request->Complete();
            });
            return;
        }
        auto bytes = Files::HoldBytes(file);
        request->SetProgress(0.5f);
        S().pending.push_back([request, bytes = std::move(bytes), file] {
            if (bytes)
                request->m_bundle = OpenBytes(*bytes, file.string(), -1, true);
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

bool AssetBundle::AnyLoaded() { return !S().loaded.empty(); }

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
        if (StemOf(e.path) == name) {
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
    m_mount.Reset();
    m_bytes.reset();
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
            all = false; // a loaded bundle came from it
            continue;
        }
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
                               {"checksum", ChecksumText(ContentHash::Checksum64(data))},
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
