#pragma once

// File and folder operations for game code. None of them throws: a failure writes one error line
// naming the operation, the path and the reason, and the call returns false, nothing or an empty
// list. Writers never create missing parent folders (CreateDirectories does that), so a typo in a
// folder name shows as a failure instead of a stray folder. Text is UTF-8 as given, without a
// byte-order mark.
//
// A Mount lays read-only files held in memory over a folder path (an open asset bundle serves its
// entries so): while it lives, Exists, DirectoryExists, ReadAllText, ReadAllBytes, ListFiles and
// Copy's source answer paths at or under that folder from memory alone, whatever the disk holds
// there, and the writers, Delete, DeleteDirectory and Copy's target refuse them (CreateDirectories
// still works on the disk beneath). Paths are matched as written, after lexical normalisation
// ("a/./b" is "a/b"; a relative path does not match an absolute mount). Mounts may be made,
// read and dropped from any thread; with none made, every call goes straight to the disk.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Files {

using Path = std::filesystem::path;

// True for an existing regular file (not a folder).
bool Exists(const Path& path);
bool DirectoryExists(const Path& path);

std::optional<std::string> ReadAllText(const Path& path);
std::optional<std::vector<uint8_t>> ReadAllBytes(const Path& path);
// Out-parameter forms; `out` is left as it was on failure.
[[nodiscard]] bool ReadAllText(const Path& path, std::string& out);
[[nodiscard]] bool ReadAllBytes(const Path& path, std::vector<uint8_t>& out);

// A file's bytes, read-only, kept alive by `owner` for as long as any copy of it is held.
struct HeldBytes {
    std::span<const uint8_t> bytes;
    std::shared_ptr<const void> owner;
};
// The whole file held so, or nothing with the error ReadAllBytes would log. A regular file on the
// disk is mapped from the system's file cache rather than read, so none of the program's own memory
// is filled or written for it; a mounted file shares the mount's bytes; anything else (an empty
// file, a pipe, a file the system will not map) is read into memory. A held file must only be
// replaced by renaming over it, as WriteAtomically and ReplaceAtomically do, never rewritten in place.
std::optional<HeldBytes> HoldBytes(const Path& path);

// What the system reports of a file on the disk, enough to tell it from the same path replaced or
// rewritten since.
struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of what lies at the path on the disk (mounts are not looked at); nothing when nothing
// does.
std::optional<FileStamp> StampOf(const Path& path);
// A regular, non-empty file on the disk held as HoldBytes holds it, with its stamp at the time it
// was mapped. It looks at no mount and logs nothing, so any thread may call it; nothing when the
// file cannot be mapped.
std::optional<std::pair<HeldBytes, FileStamp>> MapDiskFile(const Path& path);

// Creates or replaces the file.
bool WriteAllText(const Path& path, std::string_view text);
bool WriteAllBytes(const Path& path, std::span<const uint8_t> bytes);
// Writes a temporary file beside the target, flushes it to disk and renames it over the target,
// so readers see either the old content or the new one, never a part. When `failure` is given, the
// reason goes there instead of the log, for callers that report the failure themselves.
bool WriteAtomically(const Path& path, std::string_view content, std::string* failure = nullptr);
bool WriteAtomically(const Path& path, std::span<const uint8_t> bytes, std::string* failure = nullptr);
// The same for a file the program can make again, such as a cache entry: readers still see the
// old content or the new one, but nothing is flushed to disk first, so after a power cut the file
// may hold the old content, the new one, or nothing. The player's own data goes through
// WriteAtomically.
bool ReplaceAtomically(const Path& path, std::string_view content, std::string* failure = nullptr);
bool ReplaceAtomically(const Path& path, std::span<const uint8_t> bytes, std::string* failure = nullptr);

// Copies a file, replacing the target when `overwrite` is set; refuses otherwise.
bool Copy(const Path& from, const Path& to, bool overwrite = true);
// Deletes a file. True when the file is gone afterwards, including when it was never there;
// a folder is refused (use DeleteDirectory).
bool Delete(const Path& path);

// Creates the folder and any missing parents; true when it exists afterwards.
bool CreateDirectories(const Path& path);
// Deletes a folder and everything under it; true when it is gone afterwards.
bool DeleteDirectory(const Path& path);

// The regular files in a folder (and below it when `recursive`), as full paths, sorted.
std::vector<std::string> ListFiles(const Path& folder, bool recursive = false);
// The names of the regular files right in a folder (what ListFiles lists, without the folder's
// path), in no set order: for a caller that asks only which names are there.
std::vector<std::string> ListFileNames(const Path& folder);

// Read-only files in memory laid over `folder` until the Mount is destroyed or reset. `files` are
// paths relative to the folder ("Config/gifts.json") with their bytes, which `owner` keeps alive.
class Mount {
public:
    struct File {
        std::string path;
        std::span<const uint8_t> bytes;
    };
    // The files indexed by their paths under the folder, made apart from the mount (on any
    // thread: nothing is logged until it is mounted), so that mounting only lays them over it.
    struct Index {
        std::map<std::string, std::span<const uint8_t>, std::less<>> files;
        std::set<std::string, std::less<>> folders; // every folder the files lie in ("" the top)
        std::vector<std::string> refused;           // paths that leave the folder, reported when mounted
    };
    static Index IndexFiles(std::vector<File> files);

    Mount() = default;
    Mount(const Path& folder, std::vector<File> files, std::shared_ptr<const void> owner);
    Mount(const Path& folder, Index index, std::shared_ptr<const void> owner);
    ~Mount() { Reset(); }
    Mount(Mount&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}
    Mount& operator=(Mount&& other) noexcept;
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

    // Takes the files away again; the folder's paths go back to the disk.
    void Reset();
    bool Active() const { return m_id != 0; }

private:
    uint64_t m_id = 0;
};

// A count of the changes made through these calls (writes, copies, deletes, new folders) and of
// mounts made or dropped, from any thread. A caller that keeps what it learnt of the files (a
// listing, say) can tell by it whether that may be out of date; changes made by other means (another
// program, another library's own writes) do not count.
uint64_t ChangeCount();
// Whether a change counted after `count` (a ChangeCount read before a folder was listed) could
// have changed what the folder lists: a file written, copied or deleted right in it, or a folder
// made or deleted, or a mount made or dropped, at it or above it. True when that cannot be told.
bool FolderChangedSince(const Path& folder, uint64_t count);

// Joins two paths: `b` alone when it is absolute, `a` alone when `b` is empty.
std::string Combine(const Path& a, const Path& b);

} // namespace Engine::Files
