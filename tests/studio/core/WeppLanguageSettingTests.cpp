// The player's language: device texts and system languages, the stored choice across runs, and
// the command that switches it at run time.

#include "engine/core/Application.h"
#include "engine/settings/StoredSettings.h"
#include "platform/native/AndroidBridge.h"
#include "studio/core/WeppCommonAndroid.h"
#include "studio/core/WeppLanguageSetting.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppLocalizationModule.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quorvane;
using Game::WeppLanguage;
using Localization::WeppLocalization;
using Platform::Native::AndroidBridge;

namespace {

// Checks how the player's language is chosen, stored and applied to the texts. A stored choice
// comes first; without one the device's text decides on Android and the system language elsewhere,
// with English for whatever is not recognised. LoadLanguage or SetLanguage settles the language,
// after which WeppLocalization answers from the small table in m_table. All of these classes keep
// static state, so it is reset around each test, while the stored settings survive NewRun as they
// would a real restart.
class WeppLanguageSettingTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ResetStatics();
    }
    void TearDown() override
    {
        ResetStatics();
        EngineTest::TearDown();
    }
    void ResetStatics()
    {
        WeppLocalization::Reset();
        WeppLanguageSetting::Reset();
        AndroidBridge::Reset();
        WeppCommonAndroid::Reset();
        // The table is read from m_table at each call, so a test can change it after SetUp and the
        // next load sees the new text. Any other path gives empty bytes, which count as no file.
        WeppLocalization::SetLoadFunction([this](const std::string& path) {
            return path == "GameLocalization" ? std::vector<uint8_t>(m_table.begin(), m_table.end())
                                              : std::vector<uint8_t>{};
        });
    }
    // A fresh process on the same data folder.
    void NewRun()
    {
        Restart();
        ResetStatics();
    }
    // The default is a text no test stores, so an absent key can be told from an empty value.
    static std::string Stored(const char* key) { return Engine::StoredSettings::GetString(key, "<none>"); }

    // Only four languages have a column here, and the tests that read "title" settle on one of
    // them.
    std::string m_table = "KEY,language_en,language_zh_hant,language_fr,language_ja\n"
                          "title,Hello,你好,Bonjour,こんにちは\n";
};

} // namespace

TEST_F(WeppLanguageSettingTest, TheFirstRunOnAndroidTakesTheDeviceTextsBeginning)
{
    // Only the beginning of the device text counts: "zh_TW_#Hant" is taken as zh_TW and "fr_CA" as
    // French. "zh_SG" matches none of the Chinese beginnings and ends up as English.
    struct Case {
        const char* deviceText;
        WeppLanguage language;
        const char* column;
        const char* title;
    } cases[] = {
        {"zh_HK", WeppLanguage::ChineseTraditional, "language_zh_hant", "你好"},
        {"zh_TW_#Hant", WeppLanguage::ChineseTraditional, "language_zh_hant", "你好"},
        {"zh_SG", WeppLanguage::English, "language_en", "Hello"},
        {"en_US", WeppLanguage::English, "language_en", "Hello"},
        {"fr_CA", WeppLanguage::French, "language_fr", "Bonjour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceText);
        NewRun();
        // NewRun keeps the data folder, so without this the column stored by the previous case
        // would still be there and the run would not be a first one.
        Engine::StoredSettings::DeleteAll();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        AndroidBridge::SetDeviceLanguage(c.deviceText);
        WeppLanguageSetting::LoadLanguage();
        EXPECT_EQ(WeppLanguageSetting::Language(), c.language);
        EXPECT_EQ(Stored("Language"), c.column);
        EXPECT_EQ(WeppLocalization::Get("title"), c.title);
        // A language taken from the device is not recorded as the player's choice. Only the
        // table's column is stored, so a later run still asks the device.
        EXPECT_EQ(Stored(WeppLanguageSetting::SAVEKEY), "<none>");
    }
}

TEST_F(WeppLanguageSettingTest, OtherPlatformsMapTheSystemLanguage)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    AndroidBridge::SetDeviceLanguage("ja"); // not asked off Android
    // Plain Chinese maps to the simplified form, while ChineseTraditional is not mapped and reads
    // as English, just as Dutch does.
    struct Case {
        Engine::SystemLanguage system;
        WeppLanguage language;
    } cases[] = {
        {Engine::SystemLanguage::Chinese, WeppLanguage::ChineseSimplified},
        {Engine::SystemLanguage::Italian, WeppLanguage::Italien},
        {Engine::SystemLanguage::Russian, WeppLanguage::Russia},
        {Engine::SystemLanguage::Portuguese, WeppLanguage::Portuguese},
        {Engine::SystemLanguage::Dutch, WeppLanguage::English},
        {Engine::SystemLanguage::ChineseTraditional, WeppLanguage::English},
    };
    for (const Case& c : cases) {
        Engine::Application::SetLanguage(c.system);
        // The answer follows the system language at each call, so the cases need no reset between
        // them.
        EXPECT_EQ(WeppLanguageSetting::GetDeviceLanguage(), c.language) << Engine::SystemLanguageName(c.system);
    }
}

TEST_F(WeppLanguageSettingTest, OnAndroidWithoutTheStudioPluginTheDeviceReadsAsEnglish)
{
    // The pass with the plug-in comes first, so when it checks that no error was logged, the other
    // pass has not yet logged one.
    for (bool plugin : {true, false}) {
        SCOPED_TRACE(plugin);
        NewRun();
        Engine::StoredSettings::DeleteAll();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        // Differs from the device text so that the source shows: French in either pass would mean
        // that the system language had been used on Android.
        Engine::Application::SetLanguage(Engine::SystemLanguage::French);
        AndroidBridge::SetDeviceLanguage("ja_JP");
        AndroidBridge::SetHasStudioPlugin(plugin);
        WeppLanguageSetting::LoadLanguage();
        EXPECT_EQ(WeppLanguageSetting::Language(), plugin ? WeppLanguage::Japanese : WeppLanguage::English);
        EXPECT_EQ(WeppLocalization::Get("title"), plugin ? "こんにちは" : "Hello");
        EXPECT_EQ(Log().Contains(Engine::LogType::Error, "cannot be reached"), !plugin);
    }
}

TEST_F(WeppLanguageSettingTest, EveryLanguageHasItsColumnAndOtherValuesReadAsEnglish)
{
    const char* columns[] = {"language_en",      "language_zh_hans", "language_ja", "language_ko",
                             "language_zh_hant", "language_ru",      "language_fr", "language_it",
                             "language_de",      "language_es",      "language_pt"};
    // Ties the numbers 0 to 10 to their columns in this order, so reordering the enumeration fails
    // here. The two values checked after the loop lie just outside either end and fall back to
    // English.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(WeppLanguageSetting::GetLanguageName(static_cast<WeppLanguage>(i)), columns[i]);
    EXPECT_EQ(WeppLanguageSetting::GetLanguageName(static_cast<WeppLanguage>(11)), "language_en");
    EXPECT_EQ(WeppLanguageSetting::GetLanguageName(static_cast<WeppLanguage>(-1)), "language_en");
}

TEST_F(WeppLanguageSettingTest, AChosenLanguageIsStoredAndWinsOverTheDeviceOnTheNextRun)
{
    // An explicit choice is stored twice: by the language's name under SAVEKEY and by its column
    // under "Language".
    WeppLanguageSetting::SetLanguage(WeppLanguage::French);
    EXPECT_EQ(Stored(WeppLanguageSetting::SAVEKEY), "French");
    EXPECT_EQ(Stored("Language"), "language_fr");
    EXPECT_EQ(WeppLocalization::Get("title"), "Bonjour");

    // Clears the static state but keeps the settings, so French can now only come from the store,
    // and it has to win over the Japanese device.
    NewRun();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    AndroidBridge::SetDeviceLanguage("ja_JP");
    WeppLanguageSetting::LoadLanguage();
    EXPECT_EQ(WeppLanguageSetting::Language(), WeppLanguage::French);
    EXPECT_EQ(WeppLocalization::Get("title"), "Bonjour");
}

TEST_F(WeppLanguageSettingTest, ALoadWithoutAnyTableTriesAgainNextTime)
{
    // With an empty table each path loads as nothing, including the files tried as fall-backs.
    m_table.clear();
    WeppLanguageSetting::LoadLanguage();
    EXPECT_FALSE(WeppLocalization::IsDictionaryLoaded());

    m_table = "KEY,language_en\ntitle,Hello\n";
    // The first call must not count as done, or this one would return early and the title would
    // stay unknown.
    WeppLanguageSetting::LoadLanguage();
    EXPECT_EQ(WeppLocalization::Get("title"), "Hello");

    // Loaded now: a later call keeps the language, whatever the device says.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    AndroidBridge::SetDeviceLanguage("fr");
    WeppLanguageSetting::LoadLanguage();
    EXPECT_EQ(WeppLanguageSetting::Language(), WeppLanguage::English);
}

TEST_F(WeppLanguageSettingTest, AStoredNameThatIsNoLanguageReadsAsEnglish)
{
    Engine::StoredSettings::SetString(WeppLanguageSetting::SAVEKEY, "Klingon");
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    AndroidBridge::SetDeviceLanguage("fr");
    WeppLanguageSetting::LoadLanguage();
    // The unknown name still counts as a stored choice: the device says French but is not
    // followed.
    EXPECT_EQ(WeppLanguageSetting::Language(), WeppLanguage::English);
    EXPECT_EQ(WeppLocalization::Get("title"), "Hello");
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "[Klingon]"));
}

TEST_F(WeppLanguageSettingTest, TheCommandSwitchesAndTellsTheViewsOnlyForANewLanguage)
{
    WeppLanguageSetting::LoadLanguage();
    auto updates = std::make_shared<WeppLanguageUpdateSingal>();
    int sent = 0;
    updates->AddListener([&sent]() { ++sent; });

    // English is already the language after the load, the first Japanese is a change and the
    // second is not, so of three commands only one sends the signal.
    for (WeppLanguage language : {WeppLanguage::English, WeppLanguage::Japanese, WeppLanguage::Japanese}) {
        auto command = std::make_shared<WeppLanguageCommand>();
        command->languageType = language;
        // No binder runs the command here, so its fields are filled by hand before Execute.
        command->updateSignal = updates;
        command->Execute();
    }
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(WeppLanguageSetting::Language(), WeppLanguage::Japanese);
    EXPECT_EQ(Stored(WeppLanguageSetting::SAVEKEY), "Japanese");
    EXPECT_EQ(WeppLocalization::Get("title"), "こんにちは");
}
