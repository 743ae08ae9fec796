/*
 * Checks the process-wide settings of the application: its folders, platform, build flags, frame
 * rate, quitting and device facts. These live in static state shared by all tests in the process,
 * so the fixture resets them around each test, and a test reads a default, overrides it and reads
 * it again. The mapping from locale names to languages is tested without the fixture, as it
 * depends on its argument alone.
 */
#include "engine/core/Application.h"

#include "engine/core/Debug.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Resets on both sides: before, to drop what earlier tests set, and after, so that nothing
// outlives the test, such as a quit handler holding references to its locals.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
    Testing::TempFolder m_folder;
};

} // namespace

TEST_F(ApplicationTest, DataFolderIsAbsoluteAndCreatedOnDemand)
{
    // Two levels that do not exist yet, so the getter has to create the parent as well.
    const fs::path data = m_folder.Path() / "nested/data";
    Application::SetPersistentDataPath(data.string() + "/");
    EXPECT_FALSE(fs::exists(data)) << "setting the folder does not create it yet";

    // Reading the path is what creates the folder, so the check that it is absent has to come
    // first. The trailing slash given to the setter is gone.
    EXPECT_EQ(Application::PersistentDataPath(), data.string());
    EXPECT_TRUE(fs::is_directory(data));
}

TEST_F(ApplicationTest, ShippedFolders)
{
    Application::SetAssetsPath((m_folder.Path() / "assets/").string());
    EXPECT_EQ(Application::AssetsPath(), (m_folder.Path() / "assets").string());
    // Derived from the assets folder, so setting that one moves both.
    EXPECT_EQ(Application::StreamingAssetsPath(), (m_folder.Path() / "assets/StreamingAssets").string());

    // Without a setting, the assets folder is looked for in the current working directory.
    Application::Reset();
    EXPECT_EQ(fs::path(Application::AssetsPath()), fs::current_path() / "assets");
}

TEST_F(ApplicationTest, TemporaryCacheIsOnePerDataFolder)
{
    Application::SetPersistentDataPath((m_folder.Path() / "one").string());
    const std::string first = Application::TemporaryCachePath();
    EXPECT_EQ(Application::TemporaryCachePath(), first);
    EXPECT_TRUE(fs::is_directory(first));
    // The cache lies two levels below the system's temporary folder, and asking again for the same
    // data folder gives the same path.
    EXPECT_EQ(fs::path(first).parent_path().parent_path(), fs::temp_directory_path());

    Application::SetPersistentDataPath((m_folder.Path() / "two").string());
    const std::string second = Application::TemporaryCachePath();
    EXPECT_NE(second, first);
    // Removed by hand, since asking for the paths created these folders on the disk.
    fs::remove_all(first);
    fs::remove_all(second);
}

TEST_F(ApplicationTest, PlatformIdsNamesAndFlags)
{
    EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::PlatformName(), "LinuxPlayer");

    struct Case {
        RuntimePlatform platform;
        int number;
        const char* name;
        bool editor;
        bool mobile;
    };
    // The numbers are spelled out because they have gaps, such as 2 to 7, and would shift if an
    // enumerator were added without an explicit value.
    const Case cases[] = {
        {RuntimePlatform::OSXEditor, 0, "OSXEditor", true, false},
        {RuntimePlatform::OSXPlayer, 1, "OSXPlayer", false, false},
        {RuntimePlatform::WindowsPlayer, 2, "WindowsPlayer", false, false},
        {RuntimePlatform::WindowsEditor, 7, "WindowsEditor", true, false},
        {RuntimePlatform::IPhonePlayer, 8, "IPhonePlayer", false, true},
        {RuntimePlatform::Android, 11, "Android", false, true},
        {RuntimePlatform::LinuxPlayer, 13, "LinuxPlayer", false, false},
        {RuntimePlatform::LinuxEditor, 16, "LinuxEditor", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::SetPlatform(c.platform);
        EXPECT_EQ(static_cast<int>(Application::Platform()), c.number);
        EXPECT_EQ(Application::PlatformName(), c.name);
        EXPECT_EQ(Application::IsEditor(), c.editor);
        EXPECT_EQ(Application::IsMobilePlatform(), c.mobile);
    }
    // A value without a name is given as its number rather than as an empty string.
    EXPECT_EQ(RuntimePlatformName(static_cast<RuntimePlatform>(42)), "42");
}

TEST_F(ApplicationTest, BuildFlagsAndPacing)
{
#ifdef NDEBUG
    // Until it is set, the flag follows how the code was built: off with NDEBUG, on without it.
    EXPECT_FALSE(Application::IsDebugBuild());
#else
    EXPECT_TRUE(Application::IsDebugBuild());
#endif
    Application::SetDebugBuild(false);
    EXPECT_FALSE(Application::IsDebugBuild());

    EXPECT_EQ(Application::TargetFrameRate(), 30);
    // A negative rate is stored as given, not clamped or replaced by the default of 30.
    Application::SetTargetFrameRate(-1);
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::Reset();
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST_F(ApplicationTest, QuitCallsTheHandlerOnce)
{
    int calls = 0;
    // The request must be recorded before the handler runs; otherwise the Quit inside it would
    // call the handler again without end. Three calls to Quit are made in all, and the count stays
    // at 1.
    Application::SetQuitHandler([&] {
        ++calls;
        Application::Quit(); // A handler that quits again does not recurse.
    });
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(calls, 1);

    Application::Reset();
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(ApplicationTest, ThrowingQuitHandlerIsLogged)
{
    LogCapture log;
    // Quit has to catch this itself: the exception must not reach the caller, and the request to
    // quit still stands.
    Application::SetQuitHandler([] { throw std::runtime_error("no way out"); });
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_TRUE(log.Contains(LogType::Error, "no way out"));
}

TEST_F(ApplicationTest, DeviceFactsAreSaneAndOverridable)
{
    // The real values differ between machines, so only their plausibility is checked. The search
    // with position 0 tests that the system's name starts with "Linux".
    EXPECT_GT(Application::SystemMemorySize(), 0);
    EXPECT_EQ(Application::OperatingSystem().rfind("Linux", 0), 0u);
    EXPECT_FALSE(Application::DeviceModel().empty());
    EXPECT_FALSE(Application::ProductName().empty());
    EXPECT_FALSE(Application::Version().empty());

    Application::SetSystemMemorySize(512);
    Application::SetDeviceModel("Pixel 7");
    Application::SetLanguage(SystemLanguage::French);
    EXPECT_EQ(Application::SystemMemorySize(), 512);
    EXPECT_EQ(Application::DeviceModel(), "Pixel 7");
    EXPECT_EQ(Application::Language(), SystemLanguage::French);
}

TEST(SystemLanguage, FromLocale)
{
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The language comes from the part before any region, encoding or modifier, so "it_IT@euro"
    // reads as "it". Chinese also needs the region: CN is simplified, TW and HK are traditional.
    // "C" and "POSIX" count as English, but an empty name is unknown.
    const Case cases[] = {
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"en_US.UTF-8", SystemLanguage::English},
        {"fr_FR.UTF-8", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"it_IT@euro", SystemLanguage::Italian},
        {"pt_BR", SystemLanguage::Portuguese},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"ja_JP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"sw_KE", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language);
    }
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
}
