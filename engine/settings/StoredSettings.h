#pragma once

// Small persistent key-value settings: integer, float and text entries under text keys, kept in
// one JSON file ("settings.json") in a folder. `SettingsStore` is one such file; `StoredSettings`
// is the static face game code calls, over the one store of the application's data folder.
// Main thread only.
//
// Rules:
// - The file is read on first use. A missing file is an empty store; an unreadable, corrupt or
//   truncated one is logged, copied aside and read as empty. Copies are never replaced: the first
//   is "settings.json.corrupt", later ones "settings.json.corrupt-2", "-3"...
// - Entries that cannot be read (a wrong kind, two values) and files of an unknown format are
//   logged; what fits is read, and the file is copied aside the same way before a save rewrites it.
// - Each key holds one kind. Reading a key as another kind gives the default; setting it as
//   another kind replaces the entry.
// - Changes live in memory until Save (or Flush at quit), which writes the whole file atomically
//   and durably: a temporary file beside it, flushed to the disk, renamed over it, and the folder
//   flushed after, so a crash or a power cut mid-write leaves the previous file. Text is saved as
//   UTF-8; invalid sequences are replaced.
// - While writes are held (the engine holds them for the length of each frame), Save only notes
//   that the pending changes are to be written; releasing the hold writes them once. A frame that
//   saves many times writes the file once, at its end, so a kill loses at most the frame it cut
//   short. That write goes to a new file of its own, "settings.json.<generation>", which is not
//   waited on to reach the disk: a thread of the store flushes it, then deletes the older frame
//   files. Every write raises the generation, and the store reads the newest sound file of them,
//   so after a kill the settings are those of the last finished frame, and after a power cut
//   those of the last write that reached the disk or newer, never an empty or torn file. Flush
//   writes "settings.json" at once and durably, held or not (quit, pause), and deletes the frame
//   files: at rest the folder holds the one file.
// - SettingsStore::Save throws StoredSettingsException when the file cannot be written; the
//   changes stay pending, so a later Save retries. Flush is the same write, logged instead of
//   thrown, once for a run of failed writes. A held Save never throws for the write: its failure
//   is Flush's, when the hold is released. The facade's Save logs the same way: game code saves
//   after its changes and goes on whether or not the disk took them.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// The store's own failure, so callers can catch it apart from anything else.
class StoredSettingsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";

    explicit SettingsStore(std::filesystem::path folder);
    // Unsaved changes are dropped, as when a process ends without saving; the flush of a frame's
    // write under way is finished first.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path FilePath() const { return m_folder / kFileName; }

    int GetInt(std::string_view key, int defaultValue = 0);
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes, or notes them for the release of the hold; throws
    // StoredSettingsException when the file cannot be written.
    void Save();
    // Writes pending changes now, held or not, logging a failure instead of throwing: the first
    // failed write after a good one is an error line, the next ones are not logged again. True
    // when nothing is pending.
    bool Flush() noexcept;
    bool HasUnsavedChanges() const { return m_dirty; }

    // Holds Save's writes until ReleaseWrites, which writes once when a Save came meanwhile (as
    // Flush does) and answers Flush's answer; true when no write was due.
    void HoldWrites() { m_held = true; }
    bool ReleaseWrites() noexcept;
    bool WritesHeld() const { return m_held; }
    // Files written since the store was made (diagnostics: a frame that saves writes one).
    int WritesMade() const { return m_writes; }
    // Waits until the last frame's write is on the disk (tests, diagnostics).
    void WaitForSync();
    // Drops what is in memory, saved or not; the file is read again on next use.
    void Reload();

    // Makes every operation throw StoredSettingsException, so that code guarding its settings
    // access can be tested against a failing store.
    void SimulateFailures(bool fail) { m_simulateFailures = fail; }

private:
    using Value = std::variant<int, float, std::string>;

    void Prepare(std::string_view operation, std::string_view key);
    void Load();
    // Copies the file to the first free "<file>.corrupt[-N]" name and returns that name.
    static std::filesystem::path KeepAside(const std::filesystem::path& path);
    template <typename T> T Get(std::string_view key, T defaultValue);
    void Set(std::string_view key, Value value);
    std::string Serialise() const;
    // Writes the file, flushed to the disk before this returns, or, not `durable`, a frame file
    // that the store's thread flushes; throws StoredSettingsException when it cannot.
    void Write(bool durable);
    bool WriteLogged(bool durable) noexcept;
    class Syncer;

    std::filesystem::path m_folder;
    std::map<std::string, Value, std::less<>> m_entries;
    bool m_loaded = false;
    bool m_dirty = false;
    // The file held entries that were not read; it is copied aside before it is rewritten.
    bool m_keepAsideOnSave = false;
    bool m_simulateFailures = false;
    // The last write failed and was logged.
    bool m_writeFailing = false;
    bool m_held = false;
    // A Save came while writes were held.
    bool m_writeDue = false;
    int m_writes = 0;
    // Frame files may lie beside the file (written by this store or left by an earlier run).
    bool m_frameFiles = false;
    // The generation of the newest file read or written.
    int64_t m_generation = 0;
    // Made on the first write that is not durable.
    std::unique_ptr<Syncer> m_syncer;
};

// The application's stored settings. The store lives in Application::PersistentDataPath() unless
// UseFolder points it elsewhere; when the data folder changes, pending changes are flushed to the
// old folder and the new folder's file is read.
class StoredSettings {
public:
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f)
    {
        return Store().GetFloat(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {})
    {
        return Store().GetString(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Writes pending changes, at the end of the frame when called during one; a failure is
    // logged (see SettingsStore::Flush) and the changes stay in memory for the next save. True
    // when nothing is pending or the write waits for the frame's end.
    static bool Save() noexcept;
    // Writes pending changes now, in a frame or not (quit, pause).
    static bool Flush() noexcept;
    // The engine's frame: from BeginFrame to EndFrame the store's writes are held (a store made
    // meanwhile too), and EndFrame writes once what the frame saved. False when that write failed.
    static void BeginFrame();
    static bool EndFrame() noexcept;

    static SettingsStore& Store();
    // Binds the store to a folder, dropping the current store's unsaved changes.
    static void UseFolder(const std::filesystem::path& folder);
    // Re-reads the file, dropping unsaved changes.
    static void Reload();
    // Drops the store and its unsaved changes and follows the data folder again.
    static void Reset();
};

} // namespace Engine
