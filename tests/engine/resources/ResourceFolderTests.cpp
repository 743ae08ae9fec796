#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class ResourceFolderTest : public Testing::EngineTest {
protected:
    Testing::TempFolder assets;
    void SetUp() override
    {
        EngineTest::SetUp();
        Application::SetAssetsPath(assets.Path().string());
        ASSERT_TRUE(Files::CreateDirectories(Resources::Root() / "Config"));
    }
    fs::path At(const std::string& rel) const { return Resources::Root() / rel; }
    std::string TextOf(const std::string& path)
    {
        auto text = Resources::Load<TextAsset>(path);
        return text ? text->Text() : "(none)";
    }
};

// A text resource is the first of its kind's endings that names a regular file, in the order the
// kind lists them: the same answer as asking the disk for each ending in turn.
TEST_F(ResourceFolderTest, ATextResourceIsTheFileOfTheFirstEndingAsAProbeOfEachFinds)
{
    const std::vector<std::string> endings = {".txt", ".json", ".bytes", ".csv", ".xml"};
    struct Case {
        const char* name;
        std::vector<std::string> files;   // written with their own name as content
        std::vector<std::string> folders; // made as folders, in the way of a file of that name
    };
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"onlyXml", {"onlyXml.xml"}, {}},
        {"jsonOverCsv", {"jsonOverCsv.csv", "jsonOverCsv.json"}, {}},
        {"txtFirst", {"txtFirst.xml", "txtFirst.bytes", "txtFirst.txt"}, {}},
        {"folderInTheWay", {"folderInTheWay.json"}, {"folderInTheWay.txt"}},
        {"otherCase", {"otherCase.JSON", "othercase.json"}, {}},
        {"longerName", {"longerName.json.bak", "longerNameX.json", "longerName"}, {}},
        {"Sub/inner", {"Sub/inner.bytes"}, {}},
        {"Empty/nothing", {}, {"Empty"}},
        {"Missing/nothing", {}, {}},
    };
    for (const Case& c : cases) {
        for (const auto& folder : c.folders)
            ASSERT_TRUE(Files::CreateDirectories(At("Config/" + folder)));
        for (const auto& file : c.files) {
            ASSERT_TRUE(Files::CreateDirectories(At("Config/" + file).parent_path()));
            ASSERT_TRUE(Files::WriteAllText(At("Config/" + file), file));
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Config/") + c.name;
        std::string probed = "(none)";
        for (const auto& ending : endings)
            if (fs::is_regular_file(At(path + ending))) {
                probed = *Files::ReadAllText(At(path + ending));
                break;
            }
        EXPECT_EQ(TextOf(path), probed);
        EXPECT_EQ(TextOf("Config/./" + std::string(c.name)), probed) << "a path with a '.' part";
        EXPECT_EQ(Resources::Exists(path), probed != "(none)");
    }
    EXPECT_EQ(Log().Count(LogType::Error), 0u);
}

// What Files writes, deletes or mounts is seen at the next lookup, in a folder listed before.
TEST_F(ResourceFolderTest, ALookupSeesWhatFilesWroteDeletedOrMountedSinceTheFolderWasListed)
{
    ASSERT_TRUE(Files::WriteAllText(At("Config/first.json"), "1"));
    EXPECT_EQ(TextOf("Config/first"), "1");
    EXPECT_FALSE(Resources::Exists("Config/late"));

    ASSERT_TRUE(Files::WriteAllText(At("Config/late.json"), "written"));
    EXPECT_EQ(TextOf("Config/late"), "written");
    ASSERT_TRUE(Files::WriteAtomically(At("Config/atomic.txt"), "atomic"));
    EXPECT_EQ(TextOf("Config/atomic"), "atomic");
    ASSERT_TRUE(Files::Copy(At("Config/late.json"), At("Config/copied.csv")));
    EXPECT_EQ(TextOf("Config/copied"), "written");

    ASSERT_TRUE(Files::Delete(At("Config/late.json")));
    EXPECT_FALSE(Resources::Exists("Config/late"));
    ASSERT_TRUE(Files::WriteAllText(At("Config/late.xml"), "now xml"));
    Resources::Unload("Config/late");
    EXPECT_EQ(TextOf("Config/late"), "now xml");

    EXPECT_FALSE(Resources::Exists("Later/made"));
    ASSERT_TRUE(Files::CreateDirectories(At("Later")));
    ASSERT_TRUE(Files::WriteAllText(At("Later/made.txt"), "made"));
    EXPECT_EQ(TextOf("Later/made"), "made");
    ASSERT_TRUE(Files::DeleteDirectory(At("Later")));
    EXPECT_FALSE(Resources::Exists("Later/made"));

    // A mount over a listed folder answers in its place, and the disk again once it goes.
    auto bytes = std::make_shared<const std::string>("mounted");
    const std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    auto mount =
        std::make_unique<Files::Mount>(At("Config"), std::vector<Files::Mount::File>{{"bundled.bytes", span}}, bytes);
    EXPECT_EQ(TextOf("Config/bundled"), "mounted");
    EXPECT_FALSE(Resources::Exists("Config/first")) << "the disk's files are hidden by the mount";
    mount.reset();
    EXPECT_FALSE(Resources::Exists("Config/bundled"));
    EXPECT_TRUE(Resources::Exists("Config/first"));
    EXPECT_EQ(Log().Count(LogType::Error), 0u);
}

// A file's resource path is its place under the resources folder without its ending, whether the
// path names it there as written or needs resolving on the disk.
TEST_F(ResourceFolderTest, PathOfNamesAFileByItsPlaceUnderTheFolder)
{
    ASSERT_TRUE(Files::CreateDirectories(At("Sounds/ui")));
    const fs::path root = Resources::Root();
    auto resolved = [&](const fs::path& file) {
        std::error_code ec;
        auto rel = fs::relative(file, root, ec);
        if (ec || rel.empty() || *rel.begin() == "..")
            return std::string();
        return (rel.parent_path() / rel.stem()).generic_string();
    };
    const std::vector<fs::path> files = {root / "Sounds/click.wav",
                                         root / "Sounds/ui/tap.ogg",
                                         root / "a.tar.gz",
                                         root / "Sounds/./ui//tap.ogg",
                                         root / "Sounds/../x.png",
                                         root / "noEnding",
                                         root,
                                         root / "../Resources2/x.png",
                                         fs::path("elsewhere/x.png")};
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(Resources::PathOf(file), resolved(file));
    }
    EXPECT_EQ(Resources::PathOf(root / "Sounds/ui/tap.ogg"), "Sounds/ui/tap");
}

} // namespace
