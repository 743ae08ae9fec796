// The platform and utility buttons on a running studio: the start button of the cover page, the
// page buttons, the sound switch, the debug reset and the back-button listen component.

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/native/AndroidBridge.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppPluginManager.h"
#include "studio/core/WeppPublishing.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/BackButtonListenHelper.h"
#include "studio/ui/WeppMoreAppButton.h"
#include "studio/ui/WeppPlatformButtons.h"
#include "studio/ui/WeppStartButton.h"
#include "tests/app/compose/StudioRoadTest.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

using namespace Quorvane;
using Platform::Native::AndroidBridge;
using ::testing::ElementsAre;

namespace {

// The start button as the cover page carries it: an event system, and a canvas that UI ray casts
// reach with the button in its middle.
const char* const StartButtonScene = R"({"objects": [
    {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"name": "StartCanvas", "layer": "UI", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
     "children": [{"name": "TestStartButton", "layer": "UI", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [300, 120]}},
        {"type": "Image"},
        {"type": "WeppStartButton"}]}]}
]})";

// A view with a close button, for the listen component.
class ClosingView : public Engine::Component, public IBackButtonOwner {
public:
    // Both answers are plain fields, so a test can put the owner into any combination of shown and
    // held.
    bool IsShowed() const override { return showed; }
    bool IsBackButtonHeld() const override { return held; }
    // Counts instead of closing, so that a press that closes twice is noticed.
    void TriggerCloseButton() override { ++closes; }
    bool showed = true;
    bool held = true;
    int closes = 0;
};

// An ads control whose more-apps shelf becomes ready when told.
class ShelfAds : public WeppAdsControl {
public:
    bool IsMoreAppsReady() override
    {
        // Counts the questions, so a test can tell how often the button polls and whether it
        // stops.
        ++asked;
        return ready;
    }
    void showMoreApps() override { ++opened; }
    bool ready = false;
    int asked = 0;
    int opened = 0;
};

// Runs the studio and counts the shared click signal, which the buttons pressed here must leave
// alone. Some tests build a bare object with one button and call its handler directly; the start
// button test goes through a real scene, a ray cast and a tap. Time is driven by stepping frames
// of 1/60 s, so waits and tween lengths appear as frame counts. The Android bridge records calls
// in static state and is therefore reset on both sides of each test.
class WeppPlatformButtonsTest : public Testing::StudioRoadTest {
protected:
    void SetUp() override
    {
        StudioRoadTest::SetUp();
        // Done before the studio runs, so that the recorded addresses belong to this test alone.
        AndroidBridge::Reset();
        RunStudio();
        WeppRoot::GetInstance<WeppUIButtonClickSignal>()->AddListener([this](IWeppUIButton*) { ++m_clickSignals; });
    }
    void TearDown() override
    {
        AndroidBridge::Reset();
        StudioRoadTest::TearDown();
    }
    // The object carries nothing but the button. Tests whose button needs an image or a rect
    // transform build their object by hand, because those components have to be there first.
    template <class T> static T* MakeButton(const char* name)
    {
        return Engine::SceneObject::Create(name)->AddComponent<T>();
    }

    int m_clickSignals = 0;
};

TEST_F(WeppPlatformButtonsTest, TappingTheStartButtonStopsItsPulseAndSwitchesToTheMapThroughEmpty)
{
    // Makes the middle of the screen (540, 960), the point tapped below; the button's anchors of
    // 0.5 put it there.
    Engine::Screen::SetResolution(1080, 1920);
    Engine::SceneFile::BuildScene(nlohmann::json::parse(StartButtonScene), *Engine::SceneManager::GetActiveScene(),
                                  "StartButtonScene");
    Step();
    // The cover page that the start-up opened has a start button of its own.
    WeppStartButton* button = nullptr;
    for (WeppStartButton* each : Engine::FindObjectsOfType<WeppStartButton>())
        if (each->GetSceneObject()->Name() == "TestStartButton")
            button = each;
    ASSERT_NE(button, nullptr);
    button->Show();
    // Half a second, long enough for the pulse to be running, so that the tap has something to
    // stop.
    Step(30);
    ASSERT_TRUE(Platform::Tween::IsTweening(button->GetSceneObject()));

    std::vector<std::string> scenes;
    Runtime().AddSceneLoadedListener([&](Engine::Scene& scene, bool) { scenes.push_back("load " + scene.Name()); });
    Runtime().AddSceneUnloadedListener([&](const std::string& name) { scenes.push_back("unload " + name); });
    Engine::InputDriver::Tap({540, 960});
    Step(2);
    ASSERT_NE(WeppMainController::SceneSwitchControl(), nullptr);
    // Two frames after the tap the switch control exists, but no scene has been loaded or unloaded
    // yet; that happens during RunSwitch.
    EXPECT_TRUE(scenes.empty());
    EXPECT_FALSE(Platform::Tween::IsTweening(button->GetSceneObject()));
    // The pulse can be stopped at any size, so the scale has to be put back to one explicitly.
    EXPECT_EQ(button->GetTransform().LocalScale(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(m_clickSignals, 0);

    ASSERT_TRUE(RunSwitch());
    // The order matters: the cover page is gone before Empty loads, and Empty is gone before Map
    // loads.
    EXPECT_THAT(scenes, ElementsAre("unload CoverPage", "load Empty", "unload Empty", "load Map"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "Map");
}

TEST_F(WeppPlatformButtonsTest, TheStartButtonPulsesOnlyWhileShown)
{
    auto* button = MakeButton<WeppStartButton>("Start");
    Engine::SceneObject* object = button->GetSceneObject();
    button->Show();
    // Show sets the scale to zero at once, and the spring then grows the button to full size.
    EXPECT_EQ(button->GetTransform().LocalScale(), Engine::Vector3(0, 0, 0));
    // The spring time in whole frames, with two spare for the cut-off fraction and the last
    // update. A spring of 0.5 s, for example, would give 30 + 2 = 32 frames.
    Step(static_cast<int>(WeppStartButton::SpringTime * 60) + 2);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.0f, 0.01f);
    Step(30);
    // The bound lies at the edge of the 0.01 tolerance used above, so a spring that has merely
    // settled cannot pass for the pulse.
    EXPECT_GT(button->GetTransform().LocalScale().x, 1.01f) << "breathing out";
    EXPECT_TRUE(Platform::Tween::IsTweening(object));

    button->Hide();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(Platform::Tween::IsTweening(object));
    // Hiding may interrupt a breath halfway, and without this reset the odd size would stay on the
    // object.
    EXPECT_EQ(button->GetTransform().LocalScale(), Engine::Vector3(1, 1, 1));
    button->Show();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(button->InShow);
}

TEST_F(WeppPlatformButtonsTest, PageButtonsOpenTheirAddressesWithoutTheClickSignal)
{
    // Pages open on Android only, so on another platform the bridge would have no address to
    // record.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    MakeButton<WeppPrivacyPolicyButton>("Privacy")->OnButtonClick();
    MakeButton<WeppTermsOfUseButton>("Terms")->OnButtonClick();
    EXPECT_THAT(AndroidBridge::OpenedUrls(),
                ElementsAre(WeppPluginManager::m_PrivacyPolicyURL, WeppPluginManager::m_TermsOfUseURL));
    EXPECT_EQ(m_clickSignals, 0);
}

TEST_F(WeppPlatformButtonsTest, TheSoundButtonSwitchesSoundAndShowsItsStateAtNativeSize)
{
    // The two textures differ in both width and height, so the size checks below also tell which
    // sprite was applied.
    auto on = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(64, 32));
    auto off = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(48, 48));
    Engine::SceneObject* object = Engine::SceneObject::Create("Sound");
    object->AddComponent<Engine::RectTransform>();
    auto* image = object->AddComponent<Engine::Image>();
    auto* button = object->AddComponent<WeppScoundButton>();
    button->OnSprite = on;
    button->OffSprite = off;
    // The sprites are assigned before this frame, in which the button first shows its state; the
    // image below already carries the "on" sprite.
    Step();
    ASSERT_TRUE(WeppAudio::IsOn());
    EXPECT_EQ(image->GetSprite(), on);

    button->OnButtonClick();
    EXPECT_FALSE(WeppAudio::IsOn());
    EXPECT_EQ(image->GetSprite(), off);
    // The rect takes the size of the new sprite, 48 by 48, instead of stretching it to the old 64
    // by 32.
    EXPECT_EQ(object->GetComponent<Engine::RectTransform>()->SizeDelta(), Engine::Vector2(48, 48));
    // The second click also leaves the sound on, as the test found it.
    button->OnButtonClick();
    EXPECT_TRUE(WeppAudio::IsOn());
    EXPECT_EQ(image->GetSprite(), on);
    EXPECT_EQ(object->GetComponent<Engine::RectTransform>()->SizeDelta(), Engine::Vector2(64, 32));
    EXPECT_EQ(m_clickSignals, 0);
}

TEST_F(WeppPlatformButtonsTest, TheResetButtonHidesItselfWithoutGodMode)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Reset");
    Engine::SceneObject* label = Engine::SceneObject::Create("Label");
    // The label has to hang below the object before the button is added, because the button looks
    // for its text while it is being added.
    label->GetTransform().SetParent(&object->GetTransform(), false);
    auto* text = label->AddComponent<Engine::Text>();
    auto* button = object->AddComponent<WeppResetButton>();
    // No frame has been stepped, so both the hiding and the search for the text take place inside
    // AddComponent.
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(button->nameText.Get(), text);
}

TEST_F(WeppPlatformButtonsTest, TheListenComponentClosesItsOwnerOnlyWhileTheOwnerHoldsTheBackKey)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Popup");
    auto* view = object->AddComponent<ClosingView>();
    auto* helper = object->AddComponent<BackButtonListenHelper>();
    struct Case {
        bool held, showed;
        bool handled;
        int closes;
    };
    // Not held: the press is passed on and nothing closes. Held but not shown: the press is
    // swallowed without a close. Held and shown: it is swallowed and closes the owner once.
    for (const Case& c : {Case{false, true, false, 0}, Case{true, false, true, 0}, Case{true, true, true, 1}}) {
        SCOPED_TRACE(std::to_string(c.held) + std::to_string(c.showed));
        view->held = c.held;
        view->showed = c.showed;
        view->closes = 0;
        EXPECT_EQ(helper->HandleBackButtonPress(), c.handled);
        EXPECT_EQ(view->closes, c.closes);
    }
    // Without an owner the press goes on.
    auto* lone = Engine::SceneObject::Create("Lone")->AddComponent<BackButtonListenHelper>();
    EXPECT_FALSE(lone->HandleBackButtonPress());
}

TEST_F(WeppPlatformButtonsTest, TheListenComponentSubscribesOnceAtItsStartPointAndLeavesWhenDestroyed)
{
    auto* service = Engine::FindObjectOfType<Vostrel::BackButtonService>();
    ASSERT_NE(service, nullptr);
    using Point = BackButtonListenHelper::ListenStartPoint;
    struct Case {
        Point point;
        int framesUntilListening;
    };
    // After the start is the end of the frame the component first ran in.
    for (const Case& c : {Case{Point::OnRegister, 0}, Case{Point::OnStart, 1}, Case{Point::AfterStart, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.point));
        // The running studio may have listeners of its own, so the test works with differences
        // from this count.
        const size_t before = service->ListenerCount();
        Engine::SceneObject* object = Engine::SceneObject::Create("Popup");
        // The object is inactive while the component is added, so that the start point can be set
        // before the component wakes; switching it on afterwards starts the registration.
        object->SetActive(false);
        auto* helper = object->AddComponent<BackButtonListenHelper>();
        helper->_listenStartPoint = c.point;
        object->SetActive(true);
        // The first entry is taken before any frame, which is what tells OnRegister from the other
        // two start points.
        std::vector<size_t> counts{service->ListenerCount() - before};
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            counts.push_back(service->ListenerCount() - before);
        }
        std::vector<size_t> expected;
        // Zero frames until listening gives 1, 1, 1, 1, and one frame gives 0, 1, 1, 1. The later
        // entries staying at 1 show that the component does not subscribe twice.
        for (int frame = 0; frame <= 3; ++frame)
            expected.push_back(frame >= c.framesUntilListening ? 1 : 0);
        EXPECT_EQ(counts, expected);

        Engine::Object::Destroy(object);
        // Destruction takes effect at the end of a frame, so the count can be compared only after
        // a step.
        Step();
        EXPECT_EQ(service->ListenerCount(), before);
    }
}

TEST_F(WeppPlatformButtonsTest, TheMoreAppsButtonCyclesThePresentIconsInOrderAfterARandomFirst)
{
    // Icons 0, 1 and 3 of the ten, told apart by their widths.
    const std::filesystem::path assets = DataDir() / "icon-assets";
    std::filesystem::create_directories(assets / "Resources");
    for (int index : {0, 1, 3}) {
        // The width carries the index: icons 0, 1 and 3 are 10, 11 and 13 wide.
        std::vector<uint8_t> png = Engine::Texture2D(10 + index, 4).EncodeToPNG();
        std::ofstream(assets / "Resources" / ("icon_moreapps_" + std::to_string(index) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // The assets path is global. It points to the test's folder only for the frame in which the
    // button loads its icons, and is put back before other code needs it.
    const std::string shippedAssets = Engine::Application::AssetsPath();
    Engine::Application::SetAssetsPath(assets.string());
    // A fixed seed makes the random first icon the same on each run.
    Engine::Random::InitState(7);
    Engine::SceneObject* object = Engine::SceneObject::Create("MoreApps");
    auto* icon = object->AddComponent<Engine::RawImage>();
    auto* button = object->AddComponent<WeppMoreAppButton>();
    Step();
    Engine::Application::SetAssetsPath(shippedAssets);
    std::vector<int> widths;
    for (const auto& texture : button->iconTexturesList)
        widths.push_back(texture->Width());
    // The missing icon 2 is skipped without ending the search, and the others keep their index
    // order.
    EXPECT_THAT(widths, ElementsAre(10, 11, 13));

    // The widths shown over time, each change once.
    std::vector<int> shown;
    // 2700 frames, or 45 seconds, enough for several rounds of the three icons.
    for (int frame = 0; frame < 60 * 45; ++frame) {
        const int width = icon->GetTexture() ? icon->GetTexture()->Width() : 0;
        if (shown.empty() || shown.back() != width)
            shown.push_back(width);
        Step();
    }
    // The first icon plus two full rounds of three, so the wrap from the last icon back to the
    // first is covered.
    ASSERT_GE(shown.size(), 7u);
    std::vector<int> expected{shown.front()};
    // Walks 10, 11, 13 round and round, leaving out a width equal to the one before, since that
    // change would not be visible. Starting from 11 this gives 11, 10, 11, 13, 10; starting from
    // 10 it gives 10, 11, 13, 10.
    for (int i = 0; expected.size() < shown.size(); ++i)
        if (int next = widths[static_cast<size_t>(i) % widths.size()]; next != expected.back())
            expected.push_back(next);
    EXPECT_EQ(shown, expected);

    // Disabled, the cycle stops; enabled again, it starts anew.
    button->SetEnabled(false);
    const auto stopped = icon->GetTexture();
    // Ten seconds without a change.
    Step(60 * 10);
    EXPECT_EQ(icon->GetTexture(), stopped);
    button->SetEnabled(true);
    std::set<const Engine::Texture*> seen;
    for (int frame = 0; frame < 60 * 20; ++frame, Step())
        seen.insert(icon->GetTexture().get());
    // The restarted cycle may begin with a different icon, so the check asks only that the picture
    // changes, not in which order.
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(WeppPlatformButtonsTest, TheMoreAppsButtonSlidesInOnceTheShelfIsReadyAndAwayWhenNotWanted)
{
    auto* ads = Studio()->GetSceneObject()->AddComponent<ShelfAds>();
    Studio()->adsControl = ads;
    Engine::SceneObject* object = Engine::SceneObject::Create("MoreApps");
    object->AddComponent<Engine::RawImage>();
    auto* button = object->AddComponent<WeppMoreAppButton>();
    Step(3 * 60);
    EXPECT_FALSE(LinesWith("WeppAppShelfFadeDisplay -> DisplayImage : icon Textures num is 0").empty());
    EXPECT_EQ(object->GetTransform().LocalPosition(), button->hidePosVec);
    // Over three seconds the button asks about once a second; the fourth question allows for one
    // that falls on the edge of the interval.
    EXPECT_GE(ads->asked, 3);
    EXPECT_LE(ads->asked, 4);

    ads->ready = true;
    // Up to 60 frames until the next question, then 31 for the slide of about half a second.
    Step(60 + 31);
    EXPECT_EQ(object->GetTransform().LocalPosition(), button->showPosVec);
    const int asked = ads->asked;
    Step(120);
    // Two more seconds pass with the count unchanged, so the polling ends at the first positive
    // answer.
    EXPECT_EQ(ads->asked, asked) << "no more questions once ready";

    button->OnMoreAppsButtonShowOrHide(false);
    Step(31);
    EXPECT_EQ(object->GetTransform().LocalPosition(), button->hidePosVec);
    // The handler is called directly, so it works although the button has slid away.
    button->OnButtonClick();
    EXPECT_EQ(ads->opened, 1);
    EXPECT_EQ(m_clickSignals, 0);
}

} // namespace
