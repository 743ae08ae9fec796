// Localization on the start-up road: the start module's localization sub-module binds the switch
// signals, and localized views in the injection context redraw when the language is switched.

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/native/AndroidBridge.h"
#include "studio/core/WeppLanguageSetting.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppLocalizationModule.h"
#include "studio/core/WeppLocalizeView.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/RoadTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;
using Game::WeppLanguage;
using Localization::WeppLocalization;

namespace {

// Runs the start-up, dispatches the set-language signal and reads the outcome from the text
// component next to each localize view. The localization class, the language setting and the
// Android bridge hold static state that outlives a test, so the fixture resets all three on both
// sides of each one. A test first installs its load function or device language, then calls
// StartStudio, and only then makes its views.
class LocalizationRoadTest : public Testing::RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        ResetStatics();
    }
    // The base goes first, so its own teardown still sees the statics as the test left them; the
    // reset then stops a load function or device language from leaking into the next test.
    void TearDown() override
    {
        RoadTest::TearDown();
        ResetStatics();
    }
    static void ResetStatics()
    {
        WeppLocalization::Reset();
        WeppLanguageSetting::Reset();
        Platform::Native::AndroidBridge::Reset();
    }
    void StartStudio()
    {
        ASSERT_TRUE(RunStartUp());
        // The main controller may take several frames to appear, so this steps until it does, 30
        // times at most.
        for (int i = 0; i < 30 && !WeppMainController::Instance(); ++i)
            Step();
        Step(2);
        ASSERT_NE(WeppRoot::GetInstance<WeppLanguageSetSingal>(), nullptr);
        WeppLanguageSetting::LoadLanguage();
    }
    // A UI text with a localize view, as a scene would hold it.
    WeppLocalizeView* MakeLabel(const std::string& text, const std::string& key = {})
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Title");
        object->AddComponent<Engine::RectTransform>();
        object->AddComponent<Engine::Text>()->SetText(text);
        auto* view = object->AddComponent<WeppLocalizeView>();
        // The key is set after AddComponent, so the view has none while it is being added; a
        // caller steps once before reading the text.
        view->key = key;
        return view;
    }
    static std::string TextOf(const WeppLocalizeView* view)
    {
        return view->GetSceneObject()->GetComponent<Engine::Text>()->GetText();
    }
    // Going through the signal covers the module's binding as well as the setting. StartStudio has
    // to run first, since it asserts that the signal exists.
    static void Switch(WeppLanguage language) { WeppRoot::GetInstance<WeppLanguageSetSingal>()->Dispatch(language); }
};

} // namespace

TEST_F(LocalizationRoadTest, ASwitchRedrawsEveryRegisteredViewOnceAndTheSameLanguageChangesNothing)
{
    // Only the path "GameLocalization" yields the two-line table; other paths yield empty bytes.
    WeppLocalization::SetLoadFunction([](const std::string& path) {
        const std::string table = "KEY,language_en,language_fr\nwelcome_title,Welcome,Bienvenue\n";
        return path == "GameLocalization" ? std::vector<uint8_t>(table.begin(), table.end()) : std::vector<uint8_t>{};
    });
    StartStudio();
    WeppLocalizeView* view = MakeLabel("welcome_title");
    Step();
    EXPECT_EQ(TextOf(view), "Welcome");
    ASSERT_EQ(view->updateSignal, WeppRoot::GetInstance<WeppLanguageUpdateSingal>());

    int updates = 0;
    view->updateSignal->AddListener([&updates]() { ++updates; });
    Switch(WeppLanguage::French);
    // No Step comes before this, so the redraw has to happen inside the dispatch.
    EXPECT_EQ(TextOf(view), "Bienvenue");
    EXPECT_EQ(WeppLanguageSetting::Language(), WeppLanguage::French);
    Switch(WeppLanguage::French);
    // Two French dispatches give one update, because the second names the language already in use.
    EXPECT_EQ(updates, 1);

    // A destroyed view leaves the signal.
    const size_t listeners = view->updateSignal->ListenerCount();
    Engine::Object::Destroy(view->GetSceneObject());
    Step();
    // The count drops by exactly one, as the counting lambda stays registered. The signal comes
    // from the root here because the view is gone.
    EXPECT_EQ(WeppRoot::GetInstance<WeppLanguageUpdateSingal>()->ListenerCount(), listeners - 1);
    Switch(WeppLanguage::English);
    EXPECT_EQ(updates, 2);
}

TEST_F(LocalizationRoadTest, TheShippedTableTitlesTheCoverPageInThePlayersLanguage)
{
    // Set before StartStudio, whose LoadLanguage call has to find "ja_JP" and settle on Japanese.
    Platform::Native::AndroidBridge::SetDeviceLanguage("ja_JP");
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    StartStudio();
    EXPECT_EQ(WeppLanguageSetting::Language(), WeppLanguage::Japanese);

    // The cover page's title object, as its scene data holds it.
    auto templ = std::make_shared<Engine::TemplateAsset>("Title", nlohmann::json::parse(R"({
        "name": "Title", "layer": "UI",
        "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                 "anchoredPosition": [0, -320], "sizeDelta": [960, 160]}},
            {"type": "Text", "fields": {"fontSize": 96, "alignment": 4}},
            {"type": "WeppLocalizeView", "fields": {"key": "txt_cover_title"}}
        ]})"));
    Engine::SceneObject* object = Engine::Instantiate(templ, &WeppMainController::Canvas_UI()->GetTransform());
    ASSERT_NE(object, nullptr);
    auto* title = object->GetComponent<WeppLocalizeView>();
    ASSERT_NE(title, nullptr);
    Step();
    EXPECT_EQ(TextOf(title), "ドレスアップデート");

    Switch(WeppLanguage::English);
    EXPECT_EQ(TextOf(title), "Dress Up Date");
}
