/*
 * Exercises the file functions against a temporary folder: reading, writing, replacing, copying,
 * deleting and listing, with failures reported as a return value and an error line in the log.
 * Further tests cover mounts, which serve files from memory in place of a folder on the disk, and
 * bytes held beyond the life of their file. The last group covers the change count, by which a
 * kept listing can tell that it is out of date, and files read ahead by a helper, which must still
 * read as they are now.
 */
#include "engine/core/Files.h"

#include "engine/core/Debug.h"
#include "engine/core/FilesAhead.h"
#include "engine/core/WorkAhead.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Each test gets its own folder and its own log capture, so exact error counts can be expected.
class FilesTest : public ::testing::Test {
protected:
    Testing::TempFolder m_folder;
    LogCapture log;

    // Only builds the path; nothing has to exist there.
    std::string At(const std::string& name) const { return (m_folder.Path() / name).string(); }
    // Counts log lines, not occurrences: a line naming the text twice adds 1.
    size_t ErrorsMentioning(const std::string& text) const
    {
        size_t count = 0;
        for (const auto& line : log.Messages(LogType::Error))
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(FilesTest, TextAndBytesRoundTrip)
{
    // The lengths are given because the second piece holds a zero byte, where a plain C string
    // would end. The first piece is 10 bytes long, as the accented letter takes two and the check
    // mark three.
    const std::string text = std::string("caf\xC3\xA9 \xE2\x9C\x93\n", 10) + std::string("a\0b", 3);
    ASSERT_TRUE(Files::WriteAllText(At("t.txt"), text));
    EXPECT_EQ(Files::ReadAllText(At("t.txt")), text);

    // Zero, 255, line feed and carriage return would show up any translation or early end.
    const std::vector<uint8_t> bytes = {0, 255, 10, 13, 0x89, 'P', 'N', 'G'};
    ASSERT_TRUE(Files::WriteAllBytes(At("b.bin"), bytes));
    std::vector<uint8_t> read;
    ASSERT_TRUE(Files::ReadAllBytes(At("b.bin"), read));
    EXPECT_EQ(read, bytes);

    // Replacing a longer file leaves nothing of the old content.
    ASSERT_TRUE(Files::WriteAllText(At("t.txt"), "x"));
    EXPECT_EQ(Files::ReadAllText(At("t.txt")), "x");
    ASSERT_TRUE(Files::WriteAllText(At("empty.txt"), ""));
    EXPECT_EQ(Files::ReadAllText(At("empty.txt")), "");

    // The term i / 256 makes each block of 256 bytes start differently (0, then 1, then 2), so a
    // block that is lost, repeated or swapped is noticed. The odd size leaves a partial block at
    // the end.
    std::vector<uint8_t> large(100003);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = uint8_t(i * 7 + i / 256);
    ASSERT_TRUE(Files::WriteAllBytes(At("large.bin"), large));
    EXPECT_EQ(Files::ReadAllBytes(At("large.bin")), large);
    // A file whose size is not known before it is read.
    const std::string maps = Files::ReadAllText("/proc/self/maps").value_or("");
    // Files under /proc report a size of 0, so a reader that trusts the reported size would return
    // nothing.
    EXPECT_NE(maps.find("[stack]"), std::string::npos) << maps.size();
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FilesTest, ReadFailuresLogOneLineAndLeaveTheOutput)
{
    EXPECT_FALSE(Files::ReadAllText(At("missing.txt")).has_value());
    EXPECT_EQ(ErrorsMentioning("missing.txt"), 1u);

    std::string out = "kept";
    // A folder cannot be read as a file, and the caller's string must come through the failure
    // unchanged.
    EXPECT_FALSE(Files::ReadAllText(m_folder.Path(), out));
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(Files::ReadAllBytes(m_folder.Path()).has_value());
    // One line for the missing file and one for each of the two attempts to read the folder.
    EXPECT_EQ(log.Count(LogType::Error), 3u);
}

// Held bytes are what a read gives, whichever way they are held (mapped from the disk, read, or
// shared with a mount), and stay as they were while held, through the file's replacement.
TEST_F(FilesTest, HeldBytesAreTheFileAsReadAndOutliveItsReplacement)
{
    std::vector<uint8_t> large(100003);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = uint8_t(i * 7 + i / 256);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Besides a large file, the smallest one and an empty one, which must give a present but empty
    // result rather than a failure.
    for (const Case& c : {Case{"large.bin", large}, Case{"one.bin", {0x89}}, Case{"empty.bin", {}}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Files::WriteAllBytes(At(c.name), c.bytes));
        const auto held = Files::HoldBytes(At(c.name));
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(std::vector<uint8_t>(held->bytes.begin(), held->bytes.end()), c.bytes);
    }
    const auto maps = Files::HoldBytes("/proc/self/maps");
    ASSERT_TRUE(maps.has_value()) << "a file of no known size is read";
    EXPECT_NE(std::string(maps->bytes.begin(), maps->bytes.end()).find("[stack]"), std::string::npos);

    // Held once more, as the holds in the loop above ended with each round. The file is then
    // replaced twice and deleted while these bytes are in use.
    auto held = Files::HoldBytes(At("large.bin"));
    ASSERT_TRUE(held.has_value());
    ASSERT_TRUE(Files::WriteAtomically(At("large.bin"), "replaced"));
    ASSERT_TRUE(Files::ReplaceAtomically(At("large.bin"), "again"));
    ASSERT_TRUE(Files::Delete(At("large.bin")));
    // The copy shares ownership of the bytes, so dropping the original must not take them away.
    const Files::HeldBytes kept = *held;
    held.reset();
    EXPECT_EQ(std::vector<uint8_t>(kept.bytes.begin(), kept.bytes.end()), large) << "a copy keeps the bytes";

    auto owner = std::make_shared<const std::string>("{}hello");
    std::weak_ptr<const std::string> watch = owner;
    // Taken before the owner is moved into the mount. Moving a shared pointer leaves the string
    // where it is, so the address stays valid for the comparison below.
    const auto* first = reinterpret_cast<const uint8_t*>(owner->data());
    auto mount = std::make_unique<Files::Mount>(
        At("bundle"), std::vector<Files::Mount::File>{{"b.txt", std::span(first + 2, 5)}}, std::move(owner));
    auto mounted = Files::HoldBytes(At("bundle/b.txt"));
    ASSERT_TRUE(mounted.has_value());
    // Equal addresses prove the sharing; equal contents would not. The file is the 5 bytes after
    // "{}", that is "hello".
    EXPECT_EQ(mounted->bytes.data(), first + 2) << "a mounted file is shared, not copied";
    EXPECT_EQ(mounted->bytes.size(), 5u);
    // The mount goes first and the held bytes second: the owner must survive the one and be freed
    // with the other.
    mount.reset();
    EXPECT_FALSE(watch.expired()) << "held past its mount";
    mounted.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(log.Entries().empty());

    // Failures log as a read does.
    for (const std::string& path : {At("missing.bin"), m_folder.Path().string()}) {
        SCOPED_TRACE(path);
        log.Clear();
        EXPECT_FALSE(Files::HoldBytes(path).has_value());
        // Kept aside and the log cleared, so that the same failure of ReadAllBytes can be compared
        // line by line.
        const auto errors = log.Messages(LogType::Error);
        log.Clear();
        EXPECT_FALSE(Files::ReadAllBytes(path).has_value());
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors, log.Messages(LogType::Error));
    }
}

TEST_F(FilesTest, WritersDoNotCreateMissingFolders)
{
    const std::string nested = At("a/b/c.txt");
    EXPECT_FALSE(Files::WriteAllText(nested, "x"));
    EXPECT_FALSE(Files::WriteAtomically(nested, "x"));
    // One error from each writer. Creating the folder is left to the caller, and creating it again
    // succeeds.
    EXPECT_EQ(ErrorsMentioning("c.txt"), 2u);

    ASSERT_TRUE(Files::CreateDirectories(At("a/b")));
    EXPECT_TRUE(Files::CreateDirectories(At("a/b")));
    EXPECT_TRUE(Files::WriteAllText(nested, "x"));
}

// Both atomic writers, the flushed one for the player's data and the unflushed one for caches.
TEST_F(FilesTest, AtomicWritesReplaceAndLeaveNoTemporaryFiles)
{
    using Writer = bool (*)(const Files::Path&, std::string_view, std::string*);
    // Both entries share one signature, so the loop below holds them to the same behaviour; the
    // lambda fits the first to it.
    const std::pair<const char*, Writer> writers[] = {
        {"WriteAtomically",
         [](const Files::Path& p, std::string_view c, std::string* f) { return Files::WriteAtomically(p, c, f); }},
        {"ReplaceAtomically", &Files::ReplaceAtomically},
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        // Written anew each round, or the second writer would find "new" already there and prove
        // nothing.
        ASSERT_TRUE(Files::WriteAllText(At("s.json"), "old old old"));
        ASSERT_TRUE(write(At("s.json"), "new", nullptr));
        EXPECT_EQ(Files::ReadAllText(At("s.json")), "new");

        // A folder in the way: the write fails, the folder stays, no temporary file is left behind.
        ASSERT_TRUE(Files::CreateDirectories(At("blocked")));
        std::string failure;
        // A folder cannot be replaced by a file, so this fails late, when a temporary file may
        // already have been written.
        EXPECT_FALSE(write(At("blocked"), "x", &failure));
        EXPECT_NE(failure.find("blocked"), std::string::npos);
        EXPECT_TRUE(Files::DirectoryExists(At("blocked")));
        EXPECT_TRUE(log.Entries().empty()) << "a caller that takes the reason gets no log line";

        // The flat listing leaves out the folder "blocked", so anything besides s.json would be a
        // leftover.
        EXPECT_EQ(Files::ListFiles(m_folder.Path()), (std::vector<std::string>{At("s.json")}));
    }
}

TEST_F(FilesTest, CopyOverwritesOrRefuses)
{
    ASSERT_TRUE(Files::WriteAllText(At("from.txt"), "source"));
    ASSERT_TRUE(Files::WriteAllText(At("to.txt"), "target, longer"));

    // The last argument forbids overwriting; left out, as below, an existing target is replaced.
    EXPECT_FALSE(Files::Copy(At("from.txt"), At("to.txt"), false));
    EXPECT_EQ(Files::ReadAllText(At("to.txt")), "target, longer");
    // The old target is longer than the source, so any of it left over would show at the end.
    EXPECT_TRUE(Files::Copy(At("from.txt"), At("to.txt")));
    EXPECT_EQ(Files::ReadAllText(At("to.txt")), "source");

    EXPECT_FALSE(Files::Copy(At("nothing.txt"), At("to.txt")));
    EXPECT_EQ(ErrorsMentioning("nothing.txt"), 1u);
    // Like the writers, Copy does not create the target's folder.
    EXPECT_FALSE(Files::Copy(At("from.txt"), At("no/such/folder.txt")));
    EXPECT_EQ(Files::ReadAllText(At("to.txt")), "source");
}

TEST_F(FilesTest, DeleteFilesAndFolders)
{
    ASSERT_TRUE(Files::WriteAllText(At("f.txt"), "x"));
    ASSERT_TRUE(Files::CreateDirectories(At("d/e")));
    ASSERT_TRUE(Files::WriteAllText(At("d/e/g.txt"), "x"));

    // Each function refuses the other's kind, with an error and without touching what is there. A
    // mistaken path thus cannot remove a whole folder through Delete.
    EXPECT_FALSE(Files::Delete(At("d"))) << "a folder is not deleted as a file";
    EXPECT_FALSE(Files::DeleteDirectory(At("f.txt"))) << "a file is not deleted as a folder";
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    EXPECT_TRUE(Files::Exists(At("f.txt")));

    EXPECT_TRUE(Files::Delete(At("f.txt")));
    EXPECT_FALSE(Files::Exists(At("f.txt")));
    EXPECT_TRUE(Files::DeleteDirectory(At("d")));
    EXPECT_FALSE(Files::DirectoryExists(At("d")));

    // Already gone is not a failure.
    EXPECT_TRUE(Files::Delete(At("f.txt")));
    EXPECT_TRUE(Files::DeleteDirectory(At("d")));
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

TEST_F(FilesTest, ExistsTellsFilesFromFolders)
{
    ASSERT_TRUE(Files::WriteAllText(At("f"), "x"));
    EXPECT_TRUE(Files::Exists(At("f")));
    EXPECT_FALSE(Files::DirectoryExists(At("f")));
    // Exists answers for files only; a folder needs DirectoryExists.
    EXPECT_FALSE(Files::Exists(m_folder.Path()));
    EXPECT_TRUE(Files::DirectoryExists(m_folder.Path()));
    EXPECT_FALSE(Files::Exists(At("none")));
    EXPECT_FALSE(Files::CreateDirectories(At("f/sub"))) << "a file is in the way";
}

TEST_F(FilesTest, ListFilesSortedFlatOrRecursive)
{
    ASSERT_TRUE(Files::CreateDirectories(At("sub")));
    // Written out of order, so that a sorted result does not come from the order of creation.
    for (const char* name : {"b.txt", "a.txt", "sub/c.txt"})
        ASSERT_TRUE(Files::WriteAllText(At(name), "x"));

    EXPECT_EQ(Files::ListFiles(m_folder.Path()), (std::vector<std::string>{At("a.txt"), At("b.txt")}));
    EXPECT_EQ(Files::ListFiles(m_folder.Path(), true),
              (std::vector<std::string>{At("a.txt"), At("b.txt"), At("sub/c.txt")}));
    // A missing folder gives an empty list like an empty one does; only the error line tells them
    // apart.
    EXPECT_TRUE(Files::ListFiles(At("missing")).empty());
    EXPECT_EQ(ErrorsMentioning("missing"), 1u);
}

// The names a folder lists are the file names of its flat ListFiles, on disk (links count as what
// they lead to) and in a mount, and a folder that cannot be listed logs as ListFiles logs.
TEST_F(FilesTest, ListFileNamesNamesWhatListFilesLists)
{
    ASSERT_TRUE(Files::CreateDirectories(At("disk/sub")));
    for (const char* name : {"disk/b.txt", "disk/a.txt", "disk/.hidden", "disk/sub/c.txt", "other.txt"})
        ASSERT_TRUE(Files::WriteAllText(At(name), "x"));
    // Of the three links, only the one leading to a file is listed. The one to a folder counts as
    // a folder, and the one leading nowhere is left out.
    fs::create_symlink(At("other.txt"), At("disk/to-file"));
    fs::create_symlink(At("disk/sub"), At("disk/to-folder"));
    fs::create_symlink(At("gone.txt"), At("disk/dangling"));
    auto owner = std::make_shared<const std::string>("xy");
    const std::span bytes(reinterpret_cast<const uint8_t*>(owner->data()), 2);
    const Files::Mount mount(At("mounted"), {{"a.json", bytes}, {"Deep/b.json", bytes}, {"Deep/er/c.json", bytes}},
                             owner);
    // Folders in a mount exist only through the paths of its files: "Deep" is never declared, yet
    // it can be listed and does not appear among the files of "mounted". The last three entries
    // cannot be listed as folders.
    const std::pair<const char*, std::vector<std::string>> folders[] = {
        {"disk", {".hidden", "a.txt", "b.txt", "to-file"}},
        {"disk/sub", {"c.txt"}},
        {"mounted", {"a.json"}},
        {"mounted/Deep", {"b.json"}},
        {"mounted/Deep/er", {"c.json"}},
        {"mounted/a.json", {}},
        {"missing", {}},
        {"other.txt", {}},
    };
    for (const auto& [folder, expected] : folders) {
        SCOPED_TRACE(folder);
        log.Clear();
        std::vector<std::string> listed;
        for (const auto& file : Files::ListFiles(At(folder)))
            listed.push_back(fs::path(file).filename().string());
        const size_t listErrors = log.Messages(LogType::Error).size();
        auto names = Files::ListFileNames(At(folder));
        // Sorted here so that the comparison does not depend on the order in which the names are
        // returned.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, expected);
        EXPECT_EQ(names, listed);
        // The log holds the errors of both calls, so twice the first count means that the second
        // call logged as many: 0 + 0 for a folder that can be listed, and 1 + 1 for one that logs
        // a single error.
        EXPECT_EQ(log.Messages(LogType::Error).size(), 2 * listErrors);
    }
}

// A listing made before a change is out of date when the change could reach its folder: a file
// written, copied or deleted right in it; a folder made or deleted, or a mount made or dropped, at
// or above it. Changes elsewhere leave it current, and so does no change at all.
TEST_F(FilesTest, AFolderChangedSinceACountOnlyWhereAChangeReachesIt)
{
    ASSERT_TRUE(Files::CreateDirectories(At("a/b/c")));
    // Shares its first letter with "a" but is not inside it; comparing paths as plain text would
    // confuse the two.
    ASSERT_TRUE(Files::CreateDirectories(At("ab")));
    ASSERT_TRUE(Files::WriteAllText(At("a/b/old.txt"), "x"));
    std::unique_ptr<Files::Mount> mount;
    // No bytes are needed, as only the mount's coming and going matters here.
    const std::span<const uint8_t> none;
    struct Case {
        const char* change;
        std::function<void()> make;
        std::vector<const char*> reached, untouched;
    };
    // The cases run in order and build on each other: the copied file is the one deleted next, and
    // the folder made under a/b/c goes with it. A new folder reaches itself and whatever is below,
    // even a/b/c/d/e, which does not exist, but not its parent, whose own files are the same as
    // before.
    const Case cases[] = {
        {"a file written", [&] { Files::WriteAllText(At("a/b/new.txt"), "x"); }, {"a/b", "a/b/"}, {"a", "a/b/c", "ab"}},
        {"a file replaced", [&] { Files::ReplaceAtomically(At("a/b/old.txt"), "y"); }, {"a/b"}, {"a", "a/b/c"}},
        {"a file copied", [&] { Files::Copy(At("a/b/old.txt"), At("ab/copy.txt")); }, {"ab"}, {"a", "a/b"}},
        {"a file deleted", [&] { Files::Delete(At("ab/copy.txt")); }, {"ab"}, {"a/b"}},
        {"a write by a path with dots", [&] { Files::WriteAllText(At("a/./c/../b/dots.txt"), "x"); }, {"a/b"}, {"a"}},
        {"a folder made", [&] { Files::CreateDirectories(At("a/b/c/d")); }, {"a/b/c/d", "a/b/c/d/e"}, {"a/b/c", "a"}},
        {"a folder deleted", [&] { Files::DeleteDirectory(At("a/b/c")); }, {"a/b/c", "a/b/c/d"}, {"a/b", "ab"}},
        {"a mount made",
         [&] {
             mount =
                 std::make_unique<Files::Mount>(At("a/m"), std::vector<Files::Mount::File>{{"f.txt", none}}, nullptr);
         },
         {"a/m", "a/m/x"},
         {"a", "ab"}},
        {"a mount dropped", [&] { mount.reset(); }, {"a/m"}, {"a"}},
        {"nothing", [] {}, {}, {"a", "a/b", "ab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Taken afresh for each case, so that earlier changes do not count.
        const uint64_t before = Files::ChangeCount();
        c.make();
        for (const char* folder : c.reached)
            EXPECT_TRUE(Files::FolderChangedSince(At(folder), before)) << folder;
        for (const char* folder : c.untouched)
            EXPECT_FALSE(Files::FolderChangedSince(At(folder), before)) << folder;
        EXPECT_FALSE(Files::FolderChangedSince(At("a/b"), Files::ChangeCount())) << "current as of now";
    }
    // A relative path is the same folder as the absolute one.
    const uint64_t before = Files::ChangeCount();
    ASSERT_TRUE(Files::WriteAllText(At("a/b/rel.txt"), "x"));
    // Only the way the folder is named differs; the count was taken before the write, so the
    // change must be found.
    EXPECT_TRUE(Files::FolderChangedSince(fs::relative(At("a/b")), before));
    // Changes past what is kept: a listing that old is out of date wherever they were.
    const uint64_t old = Files::ChangeCount();
    // 300 changes push the older ones out of the record. Nothing touched a/b since the first
    // count, but that can no longer be shown, so the answer must be the cautious one. The last 10
    // are still on record and all in "ab", which lets the second check answer exactly.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(Files::WriteAllText(At("ab/many.txt"), "x"));
    EXPECT_TRUE(Files::FolderChangedSince(At("a/b"), old));
    EXPECT_FALSE(Files::FolderChangedSince(At("a/b"), Files::ChangeCount() - 10));
}

// A mount answers every read at or under its folder from memory, hides what the disk holds there,
// refuses writers there, and gives the folder back to the disk when it goes.
TEST_F(FilesTest, AMountServesItsFilesInPlaceOfTheDiskUntilItGoes)
{
    ASSERT_TRUE(Files::CreateDirectories(At("bundle/Config")));
    // The same path exists on the disk and in the mount with different contents, so a read tells
    // which of the two answered.
    ASSERT_TRUE(Files::WriteAllText(At("bundle/Config/gifts.json"), "on disk"));
    ASSERT_TRUE(Files::WriteAllText(At("bundle/only-on-disk.txt"), "x"));
    auto owner = std::make_shared<const std::string>("{}hello");
    // Cuts a piece out of the shared string: bytes(0, 2) is "{}" and bytes(2, 5) is "hello". It
    // reads through owner, which the mount takes over below, so it must not be called after that.
    const auto bytes = [&](size_t at, size_t size) {
        return std::span(reinterpret_cast<const uint8_t*>(owner->data()) + at, size);
    };
    std::weak_ptr<const std::string> watch = owner;
    auto mount = std::make_unique<Files::Mount>(
        At("bundle"),
        std::vector<Files::Mount::File>{{"Config/gifts.json", bytes(0, 2)}, {"Notes/a/b.txt", bytes(2, 5)}},
        std::move(owner));

    EXPECT_EQ(Files::ReadAllText(At("bundle/Config/gifts.json")), "{}");
    EXPECT_EQ(Files::ReadAllText(At("bundle/./Notes//a/b.txt")), "hello") << "matched after normalisation";
    EXPECT_EQ(Files::ReadAllBytes(At("bundle/Notes/a/b.txt")), (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    struct Case {
        const char* path;
        bool file;
        bool folder;
    };
    // "bundle/Note" and "bundleX" are near misses: paths must match by whole components, not by
    // their leading characters. The file that is only on the disk is hidden, as the mount answers
    // for the entire folder.
    for (const Case& c :
         {Case{"bundle", false, true}, Case{"bundle/", false, true}, Case{"bundle/Notes/a", false, true},
          Case{"bundle/Notes/a/b.txt", true, false}, Case{"bundle/only-on-disk.txt", false, false},
          Case{"bundle/Note", false, false}, Case{"bundleX/Config/gifts.json", false, false}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Files::Exists(At(c.path)), c.file);
        EXPECT_EQ(Files::DirectoryExists(At(c.path)), c.folder);
    }
    // Both mounted files lie in subfolders, so the flat list is empty, and the file on the disk
    // does not show through.
    EXPECT_EQ(Files::ListFiles(At("bundle")), (std::vector<std::string>{}));
    EXPECT_EQ(Files::ListFiles(At("bundle"), true),
              (std::vector<std::string>{At("bundle/Config/gifts.json"), At("bundle/Notes/a/b.txt")}));
    EXPECT_EQ(Files::ListFiles(At("bundle/Notes/a")), (std::vector<std::string>{At("bundle/Notes/a/b.txt")}));
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_FALSE(Files::ReadAllText(At("bundle/Notes")).has_value());
    EXPECT_EQ(ErrorsMentioning("it is a folder"), 1u);
    EXPECT_FALSE(Files::ReadAllText(At("bundle/only-on-disk.txt")).has_value());
    EXPECT_TRUE(Files::ListFiles(At("bundle/Config/gifts.json")).empty());
    log.Clear();
    EXPECT_FALSE(Files::WriteAllText(At("bundle/new.txt"), "x"));
    EXPECT_FALSE(Files::WriteAtomically(At("bundle/Config/gifts.json"), "x"));
    EXPECT_FALSE(Files::ReplaceAtomically(At("bundle/Config/gifts.json"), "x"));
    EXPECT_FALSE(Files::Delete(At("bundle/only-on-disk.txt")));
    EXPECT_FALSE(Files::DeleteDirectory(At("bundle/Config")));
    // The source was never written, yet the error counted below is about the mount: the refused
    // target is what gets reported. It is the sixth refusal, after the two atomic writers, the
    // plain one and the two deletions.
    EXPECT_FALSE(Files::Copy(At("outside.txt"), At("bundle/copy.txt")));
    EXPECT_EQ(ErrorsMentioning("read-only mount"), 6u);
    // A mount is only closed to writers; copying out of it reads from memory and writes to the
    // disk.
    EXPECT_TRUE(Files::Copy(At("bundle/Notes/a/b.txt"), At("copied.txt")));
    EXPECT_EQ(Files::ReadAllText(At("copied.txt")), "hello");
    EXPECT_FALSE(Files::Copy(At("bundle/Notes/a/b.txt"), At("copied.txt"), false));

    // After the move the old object is empty, and destroying it must not take the mount down.
    Files::Mount moved = std::move(*mount);
    mount.reset();
    EXPECT_TRUE(Files::Exists(At("bundle/Notes/a/b.txt"))) << "a moved mount stays";
    // Ends the mount while the object lives on: the bytes are released and the disk shows again,
    // with its files as they were before the refused writes and deletions.
    moved.Reset();
    EXPECT_TRUE(watch.expired()) << "the owner of the bytes is let go";
    EXPECT_FALSE(Files::Exists(At("bundle/Notes/a/b.txt")));
    EXPECT_EQ(Files::ReadAllText(At("bundle/Config/gifts.json")), "on disk");
    EXPECT_TRUE(Files::Exists(At("bundle/only-on-disk.txt")));
}

// Every change made through Files moves the count once it is made, so that a listing kept by the
// count is never trusted past a change; reading leaves it alone.
TEST_F(FilesTest, TheChangeCountMovesWithEachChangeAndNotWithReads)
{
    ASSERT_TRUE(Files::WriteAllText(At("a.txt"), "a"));
    auto owner = std::make_shared<const std::string>("m");
    std::unique_ptr<Files::Mount> mount;
    struct Case {
        const char* name;
        std::function<void()> call;
        bool changes;
    };
    // Run in order: the copy is what the next case deletes, and the folder made is the one
    // removed. The read-only calls come last and must leave the count still.
    const std::vector<Case> cases = {
        {"write", [&] { (void)Files::WriteAllText(At("b.txt"), "b"); }, true},
        {"write bytes", [&] { (void)Files::WriteAllBytes(At("c.bin"), std::vector<uint8_t>{1}); }, true},
        {"write atomically", [&] { (void)Files::WriteAtomically(At("b.txt"), "b2"); }, true},
        {"replace atomically", [&] { (void)Files::ReplaceAtomically(At("b.txt"), "b3"); }, true},
        {"copy", [&] { (void)Files::Copy(At("a.txt"), At("d.txt")); }, true},
        {"delete", [&] { (void)Files::Delete(At("d.txt")); }, true},
        {"create folder", [&] { (void)Files::CreateDirectories(At("sub/inner")); }, true},
        {"delete folder", [&] { (void)Files::DeleteDirectory(At("sub")); }, true},
        {"mount",
         [&] {
             const std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(owner->data()), 1);
             mount = std::make_unique<Files::Mount>(At("m"), std::vector<Files::Mount::File>{{"m.txt", span}}, owner);
         },
         true},
        {"unmount", [&] { mount.reset(); }, true},
        {"read", [&] { (void)Files::ReadAllText(At("a.txt")); }, false},
        {"exists", [&] { (void)Files::Exists(At("a.txt")); }, false},
        {"list", [&] { (void)Files::ListFiles(m_folder.Path(), true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = Files::ChangeCount();
        c.call();
        // Only whether the count moved is checked, not by how much, so a call may count several
        // changes.
        EXPECT_EQ(Files::ChangeCount() != before, c.changes);
    }
    EXPECT_TRUE(log.Entries().empty());
}

// Files read ahead are read as they are on the disk when they are read: unchanged ones from what
// the helper read, one rewritten in place since with its new bytes, a mounted one from the mount,
// and a missing one with the usual error.
TEST_F(FilesTest, FilesReadAheadAreReadAsTheyNowAre)
{
    ASSERT_TRUE(Files::CreateDirectories(At("ahead/deeper")));
    ASSERT_TRUE(Files::WriteAllText(At("ahead/one.json"), "one"));
    ASSERT_TRUE(Files::WriteAllText(At("ahead/deeper/two.json"), "two"));
    ASSERT_TRUE(Files::WriteAllText(At("ahead/three.txt"), "three"));
    Files::ReadFolderAhead(At("ahead"));
    Files::ReadAhead({At("missing.txt")});
    // Waits for the helper, so the old contents have been read before the file is changed below.
    // Without it the helper might first see the new bytes and the test would prove nothing.
    FinishWorkAhead();

    // Written past the Files functions, so they are not told of the change, and with the same
    // length, so the size does not give it away. The temporary stream closes at the end of the
    // statement, which puts the bytes in the file before the read.
    std::ofstream(At("ahead/three.txt"), std::ios::binary | std::ios::trunc) << "THREE";
    // The mount gets no owner for these bytes, so this string has to outlive it; being declared
    // first, it is destroyed after it.
    const std::string mounted = "mounted";
    Files::Mount mount(At("ahead/deeper"),
                       {{"two.json", std::span(reinterpret_cast<const uint8_t*>(mounted.data()), mounted.size())}},
                       nullptr);
    EXPECT_EQ(Files::ReadAllText(At("ahead/one.json")), "one");
    EXPECT_EQ(Files::ReadAllText(At("ahead/three.txt")), "THREE");
    EXPECT_EQ(Files::ReadAllText(At("ahead/deeper/two.json")), "mounted");
    // With the mount gone, the file on the disk must be read again, not the mounted bytes.
    mount.Reset();
    EXPECT_EQ(Files::ReadAllText(At("ahead/deeper/two.json")), "two");
    EXPECT_EQ(Files::ReadAllBytes(At("ahead/one.json")), std::vector<uint8_t>({'o', 'n', 'e'}));
    EXPECT_FALSE(Files::ReadAllText(At("missing.txt")));
    // Reading ahead a missing file logs nothing by itself; the one line comes from the read that
    // asked for it.
    EXPECT_EQ(ErrorsMentioning("missing.txt"), 1u);
}

TEST(Files, Combine)
{
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // One slash joins the parts, whether or not the first already ends in one. An absolute second
    // part replaces the first, and an empty part on either side adds no slash.
    const Case cases[] = {
        {"/data", "DB/game.db", "/data/DB/game.db"},
        {"/data/", "game.db", "/data/game.db"},
        {"/data", "/abs/x", "/abs/x"},
        {"/data", "", "/data"},
        {"", "x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b);
        EXPECT_EQ(Files::Combine(c.a, c.b), c.joined);
    }
}
