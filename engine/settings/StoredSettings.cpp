#include "engine/settings/StoredSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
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

// A frame's write goes to a file of its own, "settings.json.<generation>": made new, never
// renamed over another, so that nothing waits for the disk (a file system may flush a file's data
// when it replaces another).
std::filesystem::path FrameFilePath(const std::filesystem::path& folder, int64_t generation)
{
    return folder / (std::string(SettingsStore::kFileName) + "." + std::to_string(generation));
}

// The frame files in a folder by generation.
std::map<int64_t, std::filesystem::path> FrameFiles(const std::filesystem::path& folder)
{
    std::map<int64_t, std::filesystem::path> files;
    const std::string prefix = std::string(SettingsStore::kFileName) + ".";
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.size() > prefix.size() + 18 ||
            name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        files.emplace(std::stoll(digits), it->path());
    }
    return files;
}

// Writes a file without flushing it; a kill after this returns leaves it whole.
bool WriteNewFile(const std::filesystem::path& path, std::string_view content, std::string& failure)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = "cannot write '" + path.string() + "': " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failure = "cannot write '" + path.string() + "': " + std::strerror(n < 0 ? errno : ENOSPC);
            ::close(fd);
            ::unlink(path.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return true;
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

// Flushes a frame's file to the disk on a thread of its own, then the folder, then deletes the
// frame files of older generations: until then they are what a power cut falls back to. Files
// that come while one is flushed wait, and only the newest of them is flushed next. The thread
// does not log (the console belongs to the main thread): a failure is handed back by the next Put.
class SettingsStore::Syncer {
public:
    explicit Syncer(std::filesystem::path folder) : m_folder(std::move(folder)), m_thread([this] { Run(); }) {}
    ~Syncer()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Syncer(const Syncer&) = delete;
    Syncer& operator=(const Syncer&) = delete;

    // Queues the frame file of a generation; answers the failure of an earlier one, once.
    std::optional<std::string> Put(int64_t generation)
    {
        std::optional<std::string> failure;
        {
            std::lock_guard lock(m_mutex);
            m_next = generation;
            failure.swap(m_failure);
        }
        m_wake.notify_all();
        return failure;
    }
    // Forgets a file not yet begun and waits for the one under way.
    void Stop()
    {
        std::unique_lock lock(m_mutex);
        m_next.reset();
        m_idle.wait(lock, [this] { return !m_busy; });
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
            // What was queued before the store went is still flushed.
            if (!m_next)
                return;
            const int64_t generation = *m_next;
            m_next.reset();
            m_busy = true;
            lock.unlock();
            const std::filesystem::path path = FrameFilePath(m_folder, generation);
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            const bool flushed = fd >= 0 && ::fsync(fd) == 0;
            const int flushErrno = errno;
            if (fd >= 0)
                ::close(fd);
            if (flushed) {
                SyncFolder(m_folder);
                for (const auto& [older, file] : FrameFiles(m_folder))
                    if (older < generation)
                        ::unlink(file.c_str());
            }
            lock.lock();
            m_busy = false;
            if (!flushed)
                m_failure = "cannot flush '" + path.string() + "' to the disk: " + std::strerror(flushErrno);
            m_idle.notify_all();
        }
    }

    const std::filesystem::path m_folder;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<int64_t> m_next;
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
    m_frameFiles = false;
    const std::filesystem::path path = FilePath();
    // The thread deletes frame files: none is read while it runs.
    if (m_syncer)
        m_syncer->Wait();
    // The frame files the last run left: the newest sound one is newer than the file unless a
    // later write to the file outranks it; a torn one (a kill or a power cut mid-write) is passed
    // over. Their names count for the next generation either way.
    Json newest = Json::value_t::discarded;
    int64_t named = 0;
    for (const auto& [generation, file] : FrameFiles(m_folder)) {
        named = std::max(named, generation);
        m_frameFiles = true;
        std::string frameText;
        if (!Files::ReadAllText(file, frameText))
            continue;
        Json frame = Json::parse(frameText, nullptr, false);
        if (Readable(frame) && (!Readable(newest) || GenerationOf(frame) > GenerationOf(newest)))
            newest = std::move(frame);
    }
    const bool newestReadable = Readable(newest);
    const bool exists = Files::Exists(path);
    if (!exists && !newestReadable)
        return;

    std::string text;
    if (exists && !Files::ReadAllText(path, text) && !newestReadable) {
        Debug::LogError("StoredSettings: cannot read '" + path.string() + "'; starting with no stored settings");
        return;
    }
    Json root = exists ? Json::parse(text, nullptr, false) : Json(Json::value_t::discarded);
    bool readable = Readable(root);
    if (newestReadable && (!readable || GenerationOf(newest) > GenerationOf(root))) {
        if (exists && !readable) {
            const std::filesystem::path aside = KeepAside(path);
            Debug::LogWarning("StoredSettings: '" + path.string() +
                              "' is corrupt or truncated; reading the newer settings of a frame's write (the file "
                              "is kept as " +
                              aside.filename().string() + ")");
        }
        root = std::move(newest);
        readable = true;
    }
    m_generation = std::max(readable ? GenerationOf(root) : 0, named);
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
        // The file is newer than every frame file, which go.
        if (m_syncer)
            m_syncer->Stop();
        for (const auto& [generation, file] : FrameFiles(m_folder))
            ::unlink(file.c_str());
        m_frameFiles = false;
    } else {
        if (!WriteNewFile(FrameFilePath(m_folder, m_generation), content, failure))
            throw StoredSettingsException("StoredSettings: " + failure + "; the changes are not saved");
        m_frameFiles = true;
        if (!m_syncer)
            m_syncer = std::make_unique<Syncer>(m_folder);
        if (auto syncFailure = m_syncer->Put(m_generation))
            Debug::LogWarning("StoredSettings: " + *syncFailure +
                              "; until a later one is, a power cut can cost the settings saved since");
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
        // A durable write also takes the place of the frame files, so that they are on the disk
        // and gone once it returns.
        if (m_dirty || (durable && m_frameFiles))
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

void SettingsStore::WaitForSync()
{
    if (m_syncer)
        m_syncer->Wait();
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
