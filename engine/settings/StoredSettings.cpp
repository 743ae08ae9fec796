#include "engine/settings/StoredSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine {
namespace {

using Json = nlohmann::json;

// File layout: { "format": 1, "entries": { "<key>": { "int" | "float" | "string": <value> } } }.
// Floats that JSON cannot hold are written as the texts "NaN", "Infinity" and "-Infinity".
constexpr int kFormat = 1;

Json FloatToJson(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

std::optional<float> FloatFromJson(const Json& json)
{
    if (json.is_number())
        return json.get<float>();
    if (!json.is_string())
        return std::nullopt;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN")
        return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity")
        return std::numeric_limits<float>::infinity();
    if (text == "-Infinity")
        return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

template <typename Value> std::optional<Value> EntryFromJson(const Json& json)
{
    if (!json.is_object() || json.size() != 1)
        return std::nullopt;
    const auto only = json.begin();
    const std::string& kind = only.key();
    const Json& value = only.value();
    if (kind == "int" && value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return Value(static_cast<int>(number));
    }
    if (kind == "float") {
        if (auto number = FloatFromJson(value))
            return Value(*number);
        return std::nullopt;
    }
    if (kind == "string" && value.is_string())
        return Value(value.get<std::string>());
    return std::nullopt;
}

// Flushes a folder's entries (a rename in it) to the disk; a failure only costs durability.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

int64_t GenerationOf(const Json& root)
{
    const auto generation = root.find("generation");
    return generation != root.end() && generation->is_number_integer() ? generation->get<int64_t>() : 0;
}

bool Readable(const Json& root)
{
    return !root.is_discarded() && root.is_object() && root.contains("entries") && root["entries"].is_object();
}

} // namespace

// Writes the newest content it is given to the synced copy on a thread of its own: a temporary
// file flushed to the disk, renamed over the copy, and the folder flushed. Contents that come while
// one is written wait, and only the newest of them is written next. The thread does not log (the
// console belongs to the main thread): a failure is handed back by the next Put.
class SettingsStore::SyncedCopy {
public:
    explicit SyncedCopy(std::filesystem::path path) : m_path(std::move(path)), m_thread([this] { Run(); }) {}
    ~SyncedCopy()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    SyncedCopy(const SyncedCopy&) = delete;
    SyncedCopy& operator=(const SyncedCopy&) = delete;

    // Queues the content; answers the failure of an earlier copy, once.
    std::optional<std::string> Put(std::string content)
    {
        std::optional<std::string> failure;
        {
            std::lock_guard lock(m_mutex);
            m_next = std::move(content);
            failure.swap(m_failure);
        }
        m_wake.notify_all();
        return failure;
    }
    // Forgets a content not yet begun.
    void Drop()
    {
        std::lock_guard lock(m_mutex);
        m_next.reset();
    }
    void Wait()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_next && !m_busy; });
    }

private:
    void Run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || m_next; });
            // What was queued before the store went is still written.
            if (!m_next)
                return;
            const std::string content = std::move(*m_next);
            m_next.reset();
            m_busy = true;
            lock.unlock();
            std::string failure;
            const bool written = Files::WriteAtomically(m_path, content, &failure);
            if (written)
                SyncFolder(m_path.parent_path());
            lock.lock();
            m_busy = false;
            if (!written)
                m_failure = "the copy flushed to the disk failed: " + failure;
            m_idle.notify_all();
        }
    }

    const std::filesystem::path m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<std::string> m_next;
    std::optional<std::string> m_failure;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

SettingsStore::SettingsStore(std::filesystem::path folder) : m_folder(std::move(folder)) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Prepare(std::string_view operation, std::string_view key)
{
    if (m_simulateFailures) {
        std::string what = "StoredSettings: " + std::string(operation);
        if (!key.empty())
            what += " '" + std::string(key) + "'";
        throw StoredSettingsException(what + " failed (simulated store failure)");
    }
    if (!m_loaded)
        Load();
}

void SettingsStore::Load()
{
    m_loaded = true;
    m_entries.clear();
    m_dirty = false;
    m_keepAsideOnSave = false;
    const std::filesystem::path path = FilePath();
    // The copy the store's thread flushed to the disk: newer than the file when the file lost its
    // last writes to a power cut, the only sound one when the cut left the file empty or torn.
    Json synced = Json::value_t::discarded;
    std::string syncedText;
    if (Files::Exists(m_folder / kSyncedFileName) && Files::ReadAllText(m_folder / kSyncedFileName, syncedText))
        synced = Json::parse(syncedText, nullptr, false);
    const bool syncedReadable = Readable(synced);
    if (!Files::Exists(path) && !syncedReadable)
        return;

    std::string text;
    const bool exists = Files::Exists(path);
    if (exists && !Files::ReadAllText(path, text) && !syncedReadable) {
        Debug::LogError("StoredSettings: cannot read '" + path.string() + "'; starting with no stored settings");
        return;
    }
    Json root = exists ? Json::parse(text, nullptr, false) : Json(Json::value_t::discarded);
    bool readable = Readable(root);
    if (syncedReadable && (!readable || GenerationOf(synced) > GenerationOf(root))) {
        if (exists && !readable) {
            const std::filesystem::path aside = KeepAside(path);
            Debug::LogWarning("StoredSettings: '" + path.string() +
                              "' is corrupt or truncated; reading the copy last flushed to the disk (the file is "
                              "kept as " +
                              aside.filename().string() + ")");
        }
        root = std::move(synced);
        readable = true;
    }
    m_generation = std::max(readable ? GenerationOf(root) : 0, syncedReadable ? GenerationOf(synced) : 0);
    if (!readable) {
        const std::filesystem::path aside = KeepAside(path);
        Debug::LogError("StoredSettings: '" + path.string() +
                        "' is corrupt or truncated; starting with no stored settings (the old file is kept as " +
                        aside.filename().string() + ")");
        return;
    }

    const auto format = root.find("format");
    if (format == root.end() || !format->is_number_integer() || format->get<int64_t>() != kFormat) {
        Debug::LogWarning("StoredSettings: '" + path.string() + "' has an unknown format " +
                          (format == root.end() ? std::string("(none)") : JsonDescribe(*format)) +
                          "; reading the entries that fit, and keeping the file aside before it is rewritten");
        m_keepAsideOnSave = true;
    }
    std::string skipped;
    for (const auto& [key, json] : root["entries"].items()) {
        if (auto value = EntryFromJson<Value>(json))
            m_entries.emplace(key, std::move(*value));
        else
            skipped += (skipped.empty() ? "'" : ", '") + key + "'";
    }
    if (!skipped.empty()) {
        Debug::LogWarning("StoredSettings: skipped unreadable entries " + skipped + " in '" + path.string() +
                          "'; the file is kept aside before it is rewritten");
        m_keepAsideOnSave = true;
    }
}

std::filesystem::path SettingsStore::KeepAside(const std::filesystem::path& path)
{
    // A later fault never replaces the copy of an earlier one: settings.json.corrupt, -2, -3...
    std::filesystem::path aside = path;
    aside += ".corrupt";
    for (int n = 2; Files::Exists(aside); ++n) {
        aside = path;
        aside += ".corrupt-" + std::to_string(n);
    }
    if (!Files::Copy(path, aside, false))
        Debug::LogError("StoredSettings: could not keep '" + path.string() + "' aside as '" + aside.string() + "'");
    return aside;
}

template <typename T> T SettingsStore::Get(std::string_view key, T defaultValue)
{
    Prepare("reading", key);
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return defaultValue;
    if (const T* value = std::get_if<T>(&it->second))
        return *value;
    return defaultValue;
}

void SettingsStore::Set(std::string_view key, Value value)
{
    Prepare("writing", key);
    const auto it = m_entries.find(key);
    if (it != m_entries.end()) {
        it->second = std::move(value);
    } else {
        m_entries.emplace(std::string(key), std::move(value));
    }
    m_dirty = true;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
float SettingsStore::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue)
{
    return Get<std::string>(key, std::string(defaultValue));
}

void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key)
{
    Prepare("looking up", key);
    return m_entries.find(key) != m_entries.end();
}

void SettingsStore::DeleteKey(std::string_view key)
{
    Prepare("deleting", key);
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    m_entries.erase(it);
    m_dirty = true;
}

void SettingsStore::DeleteAll()
{
    Prepare("deleting all keys", {});
    m_entries.clear();
    m_dirty = true;
}

std::string SettingsStore::Serialise() const
{
    Json entries = Json::object();
    for (const auto& [key, value] : m_entries) {
        if (const int* number = std::get_if<int>(&value))
            entries[key] = {{"int", *number}};
        else if (const float* real = std::get_if<float>(&value))
            entries[key] = {{"float", FloatToJson(*real)}};
        else
            entries[key] = {{"string", std::get<std::string>(value)}};
    }
    const Json root = {{"format", kFormat}, {"generation", m_generation}, {"entries", std::move(entries)}};
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void SettingsStore::Save()
{
    Prepare("saving", {});
    if (!m_dirty)
        return;
    if (m_held) {
        m_writeDue = true;
        return;
    }
    Write(true);
}

void SettingsStore::Write(bool durable)
{
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (m_keepAsideOnSave && Files::Exists(FilePath())) {
        const std::filesystem::path aside = KeepAside(FilePath());
        Debug::LogWarning("StoredSettings: the file with unreadable entries is kept as '" + aside.string() + "'");
    }
    m_keepAsideOnSave = false;
    ++m_generation;
    std::string content = Serialise();
    std::string failure;
    if (durable) {
        if (!Files::WriteAtomically(FilePath(), content, &failure))
            throw StoredSettingsException("StoredSettings: " + failure + "; the changes are not saved");
        // The rename is the folder's change: flushed too, so that after a power cut the file is
        // the new one rather than possibly the old one. The content is safe either way.
        SyncFolder(m_folder);
        // The file itself is as new as any copy on its way.
        if (m_synced)
            m_synced->Drop();
    } else {
        if (!Files::ReplaceAtomically(FilePath(), content, &failure))
            throw StoredSettingsException("StoredSettings: " + failure + "; the changes are not saved");
        if (!m_synced)
            m_synced = std::make_unique<SyncedCopy>(m_folder / kSyncedFileName);
        if (auto copyFailure = m_synced->Put(std::move(content)))
            Debug::LogWarning("StoredSettings: " + *copyFailure +
                              "; until a copy reaches the disk, a power cut can cost the settings saved since");
    }
    ++m_writes;
    m_dirty = false;
    m_writeDue = false;
}

bool SettingsStore::ReleaseWrites() noexcept
{
    m_held = false;
    if (!m_writeDue)
        return true;
    m_writeDue = false;
    return WriteLogged(false);
}

bool SettingsStore::Flush() noexcept { return WriteLogged(true); }

bool SettingsStore::WriteLogged(bool durable) noexcept
{
    try {
        Prepare("saving", {});
        if (m_dirty)
            Write(durable);
        if (m_writeFailing)
            Debug::Log("StoredSettings: the pending changes are saved");
        m_writeFailing = false;
        return true;
    } catch (...) {
        if (!m_writeFailing)
            Debug::LogError(Debug::DescribeCurrentException());
        m_writeFailing = true;
        return false;
    }
}

void SettingsStore::WaitForSyncedCopy()
{
    if (m_synced)
        m_synced->Wait();
}

void SettingsStore::Reload()
{
    m_loaded = false;
    m_entries.clear();
    m_dirty = false;
}

namespace {

struct SharedStore {
    std::unique_ptr<SettingsStore> store;
    // Set by UseFolder; otherwise the store follows the data folder.
    bool pinned = false;
    // Between BeginFrame and EndFrame.
    bool inFrame = false;

    void Replace(std::unique_ptr<SettingsStore> next)
    {
        store = std::move(next);
        if (inFrame)
            store->HoldWrites();
    }
};

SharedStore& Shared()
{
    static SharedStore shared;
    return shared;
}

} // namespace

SettingsStore& StoredSettings::Store()
{
    SharedStore& shared = Shared();
    if (shared.pinned && shared.store)
        return *shared.store;
    std::filesystem::path folder = Application::PersistentDataPath();
    if (!shared.store || shared.store->Folder() != folder) {
        if (shared.store)
            shared.store->Flush();
        shared.Replace(std::make_unique<SettingsStore>(std::move(folder)));
    }
    return *shared.store;
}

bool StoredSettings::Save() noexcept
{
    try {
        SettingsStore& store = Store();
        if (!store.WritesHeld())
            return store.Flush();
        try {
            store.Save();
            return true;
        } catch (const StoredSettingsException&) {
            // Only a failing store throws here (a held Save does not write); Flush meets the same
            // failure and logs it once for a run of them.
            return store.Flush();
        }
    } catch (...) {
        Debug::LogError("StoredSettings: save failed: " + Debug::DescribeCurrentException());
        return false;
    }
}

void StoredSettings::BeginFrame()
{
    SharedStore& shared = Shared();
    shared.inFrame = true;
    if (shared.store)
        shared.store->HoldWrites();
}

bool StoredSettings::EndFrame() noexcept
{
    SharedStore& shared = Shared();
    shared.inFrame = false;
    return !shared.store || shared.store->ReleaseWrites();
}

bool StoredSettings::Flush() noexcept
{
    try {
        return Store().Flush();
    } catch (...) {
        Debug::LogError("StoredSettings: flush failed: " + Debug::DescribeCurrentException());
        return false;
    }
}

void StoredSettings::UseFolder(const std::filesystem::path& folder)
{
    Shared().Replace(std::make_unique<SettingsStore>(folder));
    Shared().pinned = true;
}

void StoredSettings::Reload() { Store().Reload(); }

void StoredSettings::Reset()
{
    Shared().store.reset();
    Shared().pinned = false;
    Shared().inFrame = false;
}

} // namespace Engine
