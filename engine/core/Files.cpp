#include "engine/core/Files.h"

#include "engine/core/Debug.h"
#include "engine/core/FilesAhead.h"
#include "engine/core/WorkAhead.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

void LogFailure(std::string_view operation, const Path& path, std::string_view reason)
{
    Debug::LogError("Files: " + std::string(operation) + " '" + path.string() + "' failed: " + std::string(reason));
}

// One mounted folder: its files by path relative to the folder, and every folder they lie in ("" is
// the mounted folder itself). Never changed once made, so readers share it without a lock.
struct MountedFolder {
    uint64_t id = 0;
    std::string root;
    std::map<std::string, std::span<const uint8_t>, std::less<>> files;
    std::set<std::string, std::less<>> folders;
    std::shared_ptr<const void> owner;
};

struct MountTable {
    std::shared_mutex mutex;
    std::vector<std::shared_ptr<const MountedFolder>> mounts;
    std::atomic<size_t> count{0}; // read without the lock, so a program without mounts pays nothing
    uint64_t nextId = 1;
};

MountTable& Mounts()
{
    static MountTable table;
    return table;
}

std::atomic<uint64_t> s_changes{0};

// What a change can reach: the files right in the folder of its path (a file written, copied or
// deleted), or every folder at or under its path (a folder made or deleted, a mount).
enum class Reach { Folder, Tree };

// The latest changes, each with its count: what a listing needs to tell whether a change since it
// was made touched its folder. Older changes are forgotten; a listing older than them is stale.
struct ChangeLog {
    struct Change {
        uint64_t count;
        std::string path; // absolute and in normal form; empty when it could not be made so
        Reach reach;
    };
    static constexpr size_t MostKept = 256;
    std::mutex lock;
    std::deque<Change> changes;
};

ChangeLog& Changes()
{
    // Never destroyed: files may be written while other statics are destroyed.
    static ChangeLog* log = new ChangeLog;
    return *log;
}

std::string NormalForm(std::string_view path);

// A path as the change log keeps it; empty when it cannot be made absolute.
std::string AbsoluteForm(const Path& path)
{
    if (path.empty())
        return {};
    if (path.is_absolute())
        return NormalForm(path.native());
    std::error_code error;
    const Path absolute = fs::absolute(path, error);
    return error ? std::string() : NormalForm(absolute.native());
}

// Counts a change once the call that makes it is over, so that whoever reads the count afterwards
// and looks again sees the change, and logs what it reached.
class CountsAsChange {
public:
    CountsAsChange(const Path& path, Reach reach) : m_path(path), m_reach(reach) {}
    CountsAsChange(const CountsAsChange&) = delete;
    CountsAsChange& operator=(const CountsAsChange&) = delete;
    ~CountsAsChange()
    {
        std::string path;
        try {
            path = AbsoluteForm(m_path);
        } catch (...) {
            // Logged with no path, which every listing takes as a change of its folder.
        }
        ChangeLog& log = Changes();
        std::lock_guard hold(log.lock);
        const uint64_t count = s_changes.fetch_add(1, std::memory_order_acq_rel) + 1;
        try {
            log.changes.push_back({count, std::move(path), m_reach});
        } catch (...) {
            log.changes.clear(); // every listing older than this change is then stale
        }
        if (log.changes.size() > ChangeLog::MostKept)
            log.changes.pop_front();
    }

private:
    const Path& m_path;
    Reach m_reach;
};

// True for a path already in normal form: no empty, "." or ".." parts past a leading "/", and no
// "/" at the end. Most paths are, and skip the normalisation.
bool IsNormal(std::string_view path)
{
    if (path.empty() || path == "/")
        return !path.empty();
    for (size_t start = path.front() == '/' ? 1 : 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string NormalForm(std::string_view path)
{
    if (IsNormal(path))
        return std::string(path);
    std::string normal = Path(path).lexically_normal().generic_string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal;
}

// A path at or under a mounted folder: the folder, and the path relative to it ("" for the folder).
struct MountedPath {
    std::shared_ptr<const MountedFolder> folder;
    std::string relative;

    const std::span<const uint8_t>* File() const
    {
        auto found = folder->files.find(relative);
        return found == folder->files.end() ? nullptr : &found->second;
    }
    bool IsFolder() const { return folder->folders.count(relative) != 0; }
};

std::optional<MountedPath> FindMount(const Path& path)
{
    MountTable& table = Mounts();
    if (table.count.load(std::memory_order_acquire) == 0)
        return std::nullopt;
    std::string key = NormalForm(path.native());
    std::shared_lock lock(table.mutex);
    for (const auto& mount : table.mounts) {
        const std::string& root = mount->root;
        if (key == root)
            return MountedPath{mount, {}};
        if (key.size() > root.size() && key.compare(0, root.size(), root) == 0 && key[root.size()] == '/')
            return MountedPath{mount, key.substr(root.size() + 1)};
    }
    return std::nullopt;
}

// True (with the failure logged) when a writer is pointed into a mount.
bool RefusedByMount(std::string_view operation, const Path& path)
{
    if (!FindMount(path))
        return false;
    LogFailure(operation, path, "it lies in a read-only mount");
    return true;
}

// The reason a path cannot be opened for reading, when it is plain to see; `openErrno` is what the
// open said.
std::string ReadFailureReason(const Path& path, int openErrno)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status))
        return "no such file";
    if (fs::is_directory(status))
        return "it is a folder";
    return openErrno != 0 ? std::strerror(openErrno) : "cannot open";
}

// A file as the read-ahead left it.
struct AheadFile {
    std::string bytes;
    FileStamp stamp;
};

FileStamp StampFrom(const struct stat& info);

// A regular file read whole, logging nothing; nothing when it cannot be read so.
std::optional<AheadFile> ReadDiskFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<AheadFile> file;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        file = AheadFile{std::string(static_cast<size_t>(info.st_size), '\0'), StampFrom(info)};
        size_t filled = 0;
        while (file && filled < file->bytes.size()) {
            const ssize_t got = ::read(fd, file->bytes.data() + filled, file->bytes.size() - filled);
            if (got > 0)
                filled += static_cast<size_t>(got);
            else if (got == 0 || errno != EINTR)
                file.reset(); // cut short or failing: the read that needs it reports it
        }
        char more = 0;
        if (file && ::read(fd, &more, 1) != 0)
            file.reset(); // grown since: read as ever
    }
    ::close(fd);
    return file;
}

WorkAhead<AheadFile>& FilesAhead()
{
    static WorkAhead<AheadFile> lane(ReadDiskFile);
    return lane;
}

// Set once anything was asked for, so that reads in a program that asks for nothing look no
// further.
std::atomic<bool> s_readAheadAsked{false};

// The read-ahead of a file, when there is one and the file on the disk is still the one it read.
std::optional<AheadFile> TakeFileAhead(const Path& path)
{
    if (!s_readAheadAsked.load(std::memory_order_acquire))
        return std::nullopt;
    return FilesAhead().TakeUnchanged(path);
}

// The whole file in one read where its size is known (a regular file), in parts where it is not.
template <typename Container> bool ReadWhole(const Path& path, Container& out, std::string_view operation)
{
    if (auto mounted = FindMount(path)) {
        if (const auto* bytes = mounted->File()) {
            out = Container(bytes->begin(), bytes->end());
            return true;
        }
        LogFailure(operation, path, mounted->IsFolder() ? "it is a folder" : "no such file");
        return false;
    }
    if (auto ahead = TakeFileAhead(path)) {
        out = Container(ahead->bytes.begin(), ahead->bytes.end());
        return true;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        LogFailure(operation, path, ReadFailureReason(path, errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        LogFailure(operation, path, "it is a folder");
        return false;
    }
    Container content;
    content.resize(S_ISREG(info.st_mode) ? static_cast<size_t>(info.st_size) : 0);
    auto readSome = [fd](char* into, size_t size) {
        for (;;) {
            const ssize_t got = ::read(fd, into, size);
            if (got >= 0 || errno != EINTR)
                return got;
        }
    };
    size_t filled = 0;
    for (;;) {
        ssize_t got = 0;
        if (filled < content.size()) {
            got = readSome(reinterpret_cast<char*>(content.data()) + filled, content.size() - filled);
        } else {
            // Past the size it had: grown since, or of no known size.
            char more[4096];
            got = readSome(more, sizeof more);
            if (got > 0) {
                content.resize(filled + static_cast<size_t>(got));
                std::memcpy(reinterpret_cast<char*>(content.data()) + filled, more, static_cast<size_t>(got));
            }
        }
        if (got < 0) {
            const int readErrno = errno;
            ::close(fd);
            LogFailure(operation, path, std::string("read error: ") + std::strerror(readErrno));
            return false;
        }
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    ::close(fd);
    content.resize(filled);
    out = std::move(content);
    return true;
}

bool WriteWhole(const Path& path, const char* data, size_t size, std::string_view operation)
{
    const CountsAsChange change(path, Reach::Folder);
    if (RefusedByMount(operation, path))
        return false;
    std::error_code error;
    if (fs::is_directory(path, error)) {
        LogFailure(operation, path, "it is a folder");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        LogFailure(operation, path, std::strerror(errno));
        return false;
    }
    out.write(data, static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
        LogFailure(operation, path, "write error");
        return false;
    }
    return true;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool WriteAtomic(const Path& path, const char* data, size_t size, std::string* failure, bool flush)
{
    const CountsAsChange change(path, Reach::Folder);
    auto fail = [&](std::string reason) {
        if (failure)
            *failure = "cannot write '" + path.string() + "': " + reason;
        else
            LogFailure("write atomically", path, reason);
        return false;
    };
    if (FindMount(path))
        return fail("it lies in a read-only mount");
    static std::atomic<unsigned> counter{0};
    Path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(std::string("cannot create the temporary file: ") + std::strerror(errno));
    bool ok = WriteAll(fd, data, size) && (!flush || ::fsync(fd) == 0);
    const int writeErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        return fail(std::strerror(writeErrno));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temporary.c_str());
        return fail(std::string("cannot replace the file: ") + std::strerror(renameErrno));
    }
    return true;
}

} // namespace

bool Exists(const Path& path)
{
    if (auto mounted = FindMount(path))
        return mounted->File() != nullptr;
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool DirectoryExists(const Path& path)
{
    if (auto mounted = FindMount(path))
        return mounted->IsFolder();
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::string> ReadAllText(const Path& path)
{
    std::string text;
    if (!ReadWhole(path, text, "read"))
        return std::nullopt;
    return text;
}

std::optional<std::vector<uint8_t>> ReadAllBytes(const Path& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadWhole(path, bytes, "read"))
        return std::nullopt;
    return bytes;
}

namespace {

FileStamp StampFrom(const struct stat& info)
{
    return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino), static_cast<int64_t>(info.st_size),
            static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            static_cast<int64_t>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec};
}

} // namespace

std::optional<FileStamp> StampOf(const Path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return StampFrom(info);
}

std::optional<std::pair<HeldBytes, FileStamp>> MapDiskFile(const Path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    void* mapped = MAP_FAILED;
    size_t size = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        size = static_cast<size_t>(info.st_size);
        // Populated at once: the caller reads the whole file, and one call maps every page the
        // file cache holds instead of a fault per few pages.
        mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    }
    ::close(fd);
    if (mapped == MAP_FAILED)
        return std::nullopt;
    std::shared_ptr<const void> owner(mapped, [size](const void* p) { ::munmap(const_cast<void*>(p), size); });
    return std::pair{HeldBytes{{static_cast<const uint8_t*>(mapped), size}, std::move(owner)}, StampFrom(info)};
}

std::optional<HeldBytes> HoldBytes(const Path& path)
{
    if (auto mounted = FindMount(path)) {
        if (const auto* bytes = mounted->File())
            return HeldBytes{*bytes, mounted->folder};
    } else if (auto mapped = MapDiskFile(path)) {
        return std::move(mapped->first);
    }
    // Whatever the map did not take, read as ever (which also logs why a read fails).
    auto read = std::make_shared<std::vector<uint8_t>>();
    if (!ReadWhole(path, *read, "read"))
        return std::nullopt;
    const std::span<const uint8_t> bytes(*read);
    return HeldBytes{bytes, std::move(read)};
}

bool ReadAllText(const Path& path, std::string& out) { return ReadWhole(path, out, "read"); }

bool ReadAllBytes(const Path& path, std::vector<uint8_t>& out) { return ReadWhole(path, out, "read"); }

bool WriteAllText(const Path& path, std::string_view text)
{
    return WriteWhole(path, text.data(), text.size(), "write");
}

bool WriteAllBytes(const Path& path, std::span<const uint8_t> bytes)
{
    return WriteWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), "write");
}

bool WriteAtomically(const Path& path, std::string_view content, std::string* failure)
{
    return WriteAtomic(path, content.data(), content.size(), failure, true);
}

bool WriteAtomically(const Path& path, std::span<const uint8_t> bytes, std::string* failure)
{
    return WriteAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), failure, true);
}

bool ReplaceAtomically(const Path& path, std::string_view content, std::string* failure)
{
    return WriteAtomic(path, content.data(), content.size(), failure, false);
}

bool ReplaceAtomically(const Path& path, std::span<const uint8_t> bytes, std::string* failure)
{
    return WriteAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), failure, false);
}

bool Copy(const Path& from, const Path& to, bool overwrite)
{
    const CountsAsChange change(to, Reach::Folder);
    if (RefusedByMount("copy to", to))
        return false;
    if (auto mounted = FindMount(from)) {
        const auto* bytes = mounted->File();
        if (!bytes) {
            LogFailure("copy from", from, mounted->IsFolder() ? "it is a folder" : "no such file");
            return false;
        }
        std::error_code error;
        if (!overwrite && fs::exists(to, error)) {
            LogFailure("copy to", to, "the file exists");
            return false;
        }
        return WriteWhole(to, reinterpret_cast<const char*>(bytes->data()), bytes->size(), "copy to");
    }
    std::error_code error;
    if (!fs::is_regular_file(from, error)) {
        LogFailure("copy from", from, ReadFailureReason(from, 0));
        return false;
    }
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    fs::copy_file(from, to, options, error);
    if (error) {
        LogFailure("copy to", to, error.message());
        return false;
    }
    return true;
}

bool Delete(const Path& path)
{
    const CountsAsChange change(path, Reach::Folder);
    if (RefusedByMount("delete", path))
        return false;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status))
        return true;
    if (fs::is_directory(status)) {
        LogFailure("delete", path, "it is a folder");
        return false;
    }
    fs::remove(path, error);
    if (error) {
        LogFailure("delete", path, error.message());
        return false;
    }
    return true;
}

bool CreateDirectories(const Path& path)
{
    const CountsAsChange change(path, Reach::Tree);
    std::error_code error;
    fs::create_directories(path, error);
    if (error || !fs::is_directory(path)) {
        LogFailure("create folder", path, error ? error.message() : "a file is in the way");
        return false;
    }
    return true;
}

bool DeleteDirectory(const Path& path)
{
    const CountsAsChange change(path, Reach::Tree);
    if (RefusedByMount("delete folder", path))
        return false;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status))
        return true;
    if (!fs::is_directory(status)) {
        LogFailure("delete folder", path, "it is not a folder");
        return false;
    }
    fs::remove_all(path, error);
    if (error) {
        LogFailure("delete folder", path, error.message());
        return false;
    }
    return true;
}

namespace {

// Calls `take` with each file of a mount right in `folder` (and below it when `recursive`), as its
// path relative to the folder; logs and takes none when the path is no folder of the mount.
template <typename Take> void ListMounted(const MountedPath& mounted, const Path& folder, bool recursive, Take&& take)
{
    if (!mounted.IsFolder()) {
        LogFailure("list", folder, "no such folder");
        return;
    }
    const std::string prefix = mounted.relative.empty() ? "" : mounted.relative + "/";
    for (auto it = mounted.folder->files.lower_bound(prefix); it != mounted.folder->files.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0)
            break;
        const std::string_view rest = std::string_view(it->first).substr(prefix.size());
        if (recursive || rest.find('/') == std::string_view::npos)
            take(rest);
    }
}

} // namespace

std::vector<std::string> ListFiles(const Path& folder, bool recursive)
{
    std::vector<std::string> files;
    if (auto mounted = FindMount(folder)) {
        ListMounted(*mounted, folder, recursive,
                    [&](std::string_view rest) { files.push_back((folder / Path(rest)).string()); });
        std::sort(files.begin(), files.end());
        return files;
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        LogFailure("list", folder, "no such folder");
        return files;
    }
    auto collect = [&](auto iterator) {
        for (auto end = decltype(iterator){}; iterator != end; iterator.increment(error)) {
            if (error)
                break;
            std::error_code entryError;
            if (iterator->is_regular_file(entryError))
                files.push_back(iterator->path().string());
        }
    };
    if (recursive)
        collect(fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error));
    else
        collect(fs::directory_iterator(folder, error));
    if (error) {
        LogFailure("list", folder, error.message());
        files.clear();
        return files;
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> ListFileNames(const Path& folder)
{
    std::vector<std::string> names;
    if (auto mounted = FindMount(folder)) {
        ListMounted(*mounted, folder, false, [&](std::string_view name) { names.emplace_back(name); });
        return names;
    }
    // Read straight from the folder: an entry's type comes with its name, and only a link or an
    // entry of unknown type is looked at further (a link counts as what it leads to).
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        LogFailure("list", folder, errno == ENOTDIR || errno == ENOENT ? "no such folder" : std::strerror(errno));
        return names;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            regular = ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (regular)
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0) {
        LogFailure("list", folder, std::strerror(error));
        names.clear();
    }
    return names;
}

Mount::Index Mount::IndexFiles(std::vector<File> files)
{
    Index index;
    index.folders.insert("");
    for (auto& file : files) {
        std::string path = NormalForm(file.path);
        if (path.empty() || path == "." || path.front() == '/' || path.rfind("..", 0) == 0) {
            index.refused.push_back(std::move(file.path));
            continue;
        }
        // A bundle's files come in path order mostly: each folder is then met again and again,
        // and each file goes in at the end.
        for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
            if (const std::string_view above = std::string_view(path).substr(0, slash); !index.folders.contains(above))
                index.folders.emplace(above);
        index.files.insert_or_assign(index.files.end(), std::move(path), file.bytes);
    }
    return index;
}

Mount::Mount(const Path& folder, std::vector<File> files, std::shared_ptr<const void> owner)
    : Mount(folder, IndexFiles(std::move(files)), std::move(owner))
{
}

Mount::Mount(const Path& folder, Index index, std::shared_ptr<const void> owner)
{
    const CountsAsChange change(folder, Reach::Tree);
    for (const auto& path : index.refused)
        LogFailure("mount", folder / Path(path), "the path leaves the mounted folder");
    auto mounted = std::make_shared<MountedFolder>();
    mounted->root = NormalForm(folder.native());
    mounted->owner = std::move(owner);
    mounted->files = std::move(index.files);
    mounted->folders = std::move(index.folders);
    MountTable& table = Mounts();
    std::unique_lock lock(table.mutex);
    mounted->id = table.nextId++;
    m_id = mounted->id;
    table.mounts.push_back(std::move(mounted));
    table.count.store(table.mounts.size(), std::memory_order_release);
}

Mount& Mount::operator=(Mount&& other) noexcept
{
    if (this != &other) {
        Reset();
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void Mount::Reset()
{
    if (m_id == 0)
        return;
    MountTable& table = Mounts();
    Path root;
    {
        std::shared_lock lock(table.mutex);
        for (const auto& mount : table.mounts)
            if (mount->id == m_id)
                root = mount->root;
    }
    const CountsAsChange change(root, Reach::Tree);
    std::unique_lock lock(table.mutex);
    std::erase_if(table.mounts, [this](const auto& mount) { return mount->id == m_id; });
    table.count.store(table.mounts.size(), std::memory_order_release);
    m_id = 0;
}

uint64_t ChangeCount() { return s_changes.load(std::memory_order_acquire); }

bool FolderChangedSince(const Path& folder, uint64_t count)
{
    if (count == ChangeCount())
        return false;
    const std::string key = AbsoluteForm(folder);
    ChangeLog& log = Changes();
    std::lock_guard hold(log.lock);
    // A change the log has forgotten may have touched it.
    if (key.empty() || log.changes.empty() || log.changes.front().count > count + 1)
        return true;
    for (auto it = log.changes.rbegin(); it != log.changes.rend() && it->count > count; ++it) {
        const std::string_view path = it->path;
        if (path.empty())
            return true;
        if (it->reach == Reach::Tree) {
            // The folder itself, a folder under it, or everything when it is the root.
            if (key.compare(0, path.size(), path) == 0 &&
                (key.size() == path.size() || key[path.size()] == '/' || path == "/"))
                return true;
        } else {
            const size_t slash = path.rfind('/');
            const std::string_view parent = slash == 0 ? "/" : path.substr(0, slash);
            if (slash != std::string_view::npos && parent == key)
                return true;
        }
    }
    return false;
}

std::string Combine(const Path& a, const Path& b)
{
    if (b.empty())
        return a.string();
    return (a / b).string();
}

void ReadAhead(const std::vector<Path>& files)
{
    s_readAheadAsked.store(true, std::memory_order_release);
    FilesAhead().Add(files);
}

void ReadFolderAhead(const Path& folder)
{
    std::vector<Path> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code entryError;
        if (it->is_regular_file(entryError))
            files.push_back(it->path());
    }
    ReadAhead(files);
}

} // namespace Engine::Files
