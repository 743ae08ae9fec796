// The localized views outside the injection context: a text by its key or its own text, a sprite
// by the resolved path, redraws on enable only, and the logo chosen by the device's language.

#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/native/AndroidBridge.h"
#include "studio/core/WeppCommonAndroid.h"
#include "studio/core/WeppLanguageSetting.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppLocalizeView.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Quorvane;
using Game::WeppLanguage;
using Localization::WeppLocalization;
using Platform::Native::AndroidBridge;

namespace {

// Runs the localized views against a small English and French table served from memory. The
// language choice, the loaded table and the Android bridge are static and outlive a test, so they
// are cleared both before and after it. The tests build an object, attach a view, set its fields
// and then call Step, because a view first applies its text or sprite when it runs, not when it is
// added.
class LocalizeViewTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ResetStatics();
        // Only the path "GameLocalization" yields the table; any other path yields empty bytes.
        // The header row names one column per language, so "flag" resolves to Flags/en in English
        // and Flags/fr in French.
        WeppLocalization::SetLoadFunction([](const std::string& path) {
            const std::string table = "KEY,language_en,language_fr\n"
                                      "welcome_title,Welcome,Bienvenue\n"
                                      "flag,Flags/en,Flags/fr\n"
                                      "nowhere,Flags/none,Flags/none\n";
            return path == "GameLocalization" ? std::vector<uint8_t>(table.begin(), table.end())
                                              : std::vector<uint8_t>{};
        });
    }
    void TearDown() override
    {
        ResetStatics();
        EngineTest::TearDown();
    }
    static void ResetStatics()
    {
        WeppLocalization::Reset();
        WeppLanguageSetting::Reset();
        AndroidBridge::Reset();
        WeppCommonAndroid::Reset();
    }

    // A shipped sprite of that size under the resources of a temporary assets folder.
    void ShipSprite(const std::string& path, int width, int height)
    {
        // The path is given as the table holds it, relative to Resources and without an extension:
        // "Flags/en" becomes Resources/Flags/en.png.
        const std::filesystem::path file = m_assets.Path() / "Resources" / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        const std::vector<uint8_t> png = Engine::Texture2D(width, height).EncodeToPNG();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any view can try to load it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
        Engine::Application::SetAssetsPath(m_assets.Path().string());
    }
    template <class V> V* MakeTextView(const std::string& text, const std::string& key = {})
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Label");
        object->AddComponent<Engine::RectTransform>();
        object->AddComponent<Engine::Text>()->SetText(text);
        // The text component is in place before the view, and the key is set before the first
        // Step, so the first run sees both. An empty key leaves the view to use the label's text.
        V* view = object->AddComponent<V>();
        view->key = key;
        return view;
    }
    static std::string TextOf(const Engine::Component* view)
    {
        return view->GetSceneObject()->GetComponent<Engine::Text>()->GetText();
    }

    Testing::TempFolder m_assets;
};

} // namespace

TEST_F(LocalizeViewTest, AnEmptyKeyTakesTheTextAsKeyAndKeepsItForLaterRedraws)
{
    auto* view = MakeTextView<GameUILocalizeView>("welcome_title");
    // A key that is not in the table is shown as it stands, so a missing translation appears as
    // its key and not as an empty label.
    auto* missing = MakeTextView<GameUILocalizeView>("", "no_such_key");
    EXPECT_EQ(TextOf(view), "welcome_title"); // nothing before the first run
    Step();
    EXPECT_EQ(TextOf(view), "Welcome");
    EXPECT_EQ(view->key, "welcome_title");
    EXPECT_EQ(TextOf(missing), "no_such_key");

    // A switch shows on the next enable only, looked up by the key, not the shown text.
    WeppLanguageSetting::SetLanguage(WeppLanguage::French);
    Step();
    EXPECT_EQ(TextOf(view), "Welcome");
    view->SetEnabled(false);
    // Enabling redraws at once, with no Step between. The lookup must go through the stored key:
    // by now the label shows "Welcome", which is no key in the table and could not lead to
    // "Bienvenue".
    view->SetEnabled(true);
    EXPECT_EQ(TextOf(view), "Bienvenue");
}

TEST_F(LocalizeViewTest, AViewNeverRunDoesNotRedrawOnEnable)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Label");
    // The object is inactive while the view is added, so SetActive(true) is the view's first
    // enable and comes before its first run.
    object->SetActive(false);
    object->AddComponent<Engine::Text>()->SetText("welcome_title");
    auto* view = object->AddComponent<GameUILocalizeView>();
    object->SetActive(true);
    // An enable before the first run leaves the text untouched; the Step below does the first
    // lookup, with the label's own text as the key.
    EXPECT_FALSE(view->mStarted);
    EXPECT_EQ(TextOf(view), "welcome_title");
    Step();
    EXPECT_EQ(TextOf(view), "Welcome");
}

TEST_F(LocalizeViewTest, AnImageShowsTheSpriteAtTheResolvedPathOrKeepsItsOwn)
{
    // Only the English flag exists on disk. The key "nowhere" resolves to Flags/none, for which
    // there is no file.
    ShipSprite("Flags/en", 40, 20);
    auto own = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(8, 8));
    // The image starts at 10 by 10 with its own sprite. "flag" with resetImageSize takes the new
    // sprite and its 40 by 20 size; without it the sprite changes but the size stays. For
    // "nowhere" the sprite and the size both stay, even though resetImageSize is set, so a failed
    // load must not resize the image.
    struct Case {
        const char* key;
        bool resetImageSize;
        bool ownSpriteKept;
        Engine::Vector2 size;
    } cases[] = {
        {"flag", true, false, {40, 20}},
        {"flag", false, false, {10, 10}},
        {"nowhere", true, true, {10, 10}},
    };
    for (const Case& c : cases) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Icon");
        object->AddComponent<Engine::RectTransform>()->SetSizeDelta({10, 10});
        auto* image = object->AddComponent<Engine::Image>();
        image->SetSprite(own);
        auto* view = object->AddComponent<GameUILocalizeView>();
        view->key = c.key;
        view->resetImageSize = c.resetImageSize;
        Step();
        SCOPED_TRACE(std::string(c.key) + (c.resetImageSize ? " resized" : " kept size"));
        EXPECT_EQ(image->GetSprite() == own, c.ownSpriteKept);
        EXPECT_EQ(image->GetRectTransform()->SizeDelta(), c.size);
    }
}

TEST_F(LocalizeViewTest, TheLogoFollowsTheDeviceNotThePlayersChoice)
{
    auto english = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(4, 4));
    auto chinese = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(4, 4));
    // A saved player choice of Chinese is in place for every case. The rows that expect the
    // English logo would fail if the logo followed this setting.
    Engine::StoredSettings::SetString(WeppLanguageSetting::SAVEKEY, "ChineseSimplified");
    // On Android the device text decides and the system language is ignored: "zh_TW" gives Chinese
    // although the system says English, and "fr_FR" gives English although the system says
    // Chinese. On Linux it is the other way round, so "zh_CN" with a French system gives English.
    struct Case {
        Engine::RuntimePlatform platform;
        const char* deviceText;
        Engine::SystemLanguage system;
        WeppLanguage language;
        bool showsChinese;
        bool plugin = true; // the studio's Android plug-in answers
    } cases[] = {
        {Engine::RuntimePlatform::Android, "zh_TW", Engine::SystemLanguage::English, WeppLanguage::ChineseTraditional,
         true},
        // Without the plug-in the device text is the default "en-US".
        {Engine::RuntimePlatform::Android, "zh_TW", Engine::SystemLanguage::Chinese, WeppLanguage::English, false,
         false},
        {Engine::RuntimePlatform::Android, "fr_FR", Engine::SystemLanguage::Chinese, WeppLanguage::English, false},
        {Engine::RuntimePlatform::Android, "ru", Engine::SystemLanguage::English, WeppLanguage::Russia, false},
        {Engine::RuntimePlatform::LinuxPlayer, "zh_CN", Engine::SystemLanguage::Chinese,
         WeppLanguage::ChineseSimplified, true},
        {Engine::RuntimePlatform::LinuxPlayer, "zh_CN", Engine::SystemLanguage::French, WeppLanguage::English, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceText);
        Engine::Application::SetPlatform(c.platform);
        Engine::Application::SetLanguage(c.system);
        AndroidBridge::SetDeviceLanguage(c.deviceText);
        // This state is static and would carry over from the previous case, so it is cleared
        // before the case's own plug-in setting is made.
        WeppCommonAndroid::Reset();
        AndroidBridge::SetHasStudioPlugin(c.plugin);
        Engine::SceneObject* object = Engine::SceneObject::Create("Logo");
        auto* image = object->AddComponent<Engine::Image>();
        auto* logo = object->AddComponent<GameLogoUILocalize>();
        // The image and both sprites are assigned before Step, since the logo picks its sprite on
        // its first run.
        logo->m_Image = image;
        logo->m_English = english;
        logo->m_Chinese = chinese;
        Step();
        EXPECT_EQ(logo->mLanguage, c.language);
        // Both sprites are 4 by 4, so only their identity tells which one was chosen.
        EXPECT_EQ(image->GetSprite(), c.showsChinese ? chinese : english);
    }
}
