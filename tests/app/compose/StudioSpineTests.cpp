// The studio layer on the whole start-up road: the main controller's modules and first scene, the
// global record's counters, scene switches through "Empty", the back key, stored sound mutes and
// the studio button, and bindings to a class named at run time.

#include "app/compose/SdkBackKeyBridge.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/scenes/BackButtonService.h"
#include "framework/scenes/SoundManager.h"
#include "game/shell/GameStartModule.h"
#include "platform/ioc/RuntimeBindings.h"
#include "publishing/sdk/PauseGameMusicSignal.h"
#include "publishing/sdk/VoveCoreServices.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppGlobalData.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPublishing.h"
#include "studio/core/WeppRoot.h"
#include "studio/core/WeppSceneSwitch.h"
#include "studio/core/WeppStartModule.h"
#include "studio/ui/ButtonStateData.h"
#include "studio/ui/WeppUINormalButton.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using Game::WeppSceneID;
using ::testing::ElementsAre;

namespace {

// Counts the interstitials asked for and reports each done at once.
class RecordingAds : public WeppAdsControl {
public:
    int asked = 0;
    // Calls onDone without suspending first, so the advert adds no wait of its own to a scene
    // switch. The first callback is ignored, and an empty onDone is skipped.
    Engine::Routine ShowInterstitial(Callback, Callback onDone) override
    {
        ++asked;
        if (onDone)
            onDone();
        co_return;
    }
};

// Consumes back presses while told to.
class TakingSdk : public Vostrel::Publishing::IVoveCoreServices {
public:
    // Can be flipped in the middle of a test, so one object plays both the SDK that takes a press
    // and the one that passes it on.
    bool takes = true;
    bool OnBackPressed() override { return takes; }
};

// Writes its name into a list shared with other listeners, so the list shows the order in which
// the service called them. The list is held by reference and must outlive the listener.
class CountingListener : public Vostrel::IBackButtonListener {
public:
    CountingListener(std::vector<std::string>& calls, std::string name, bool handles)
        : m_calls(calls), m_name(std::move(name)), m_handles(handles)
    {
    }
    bool HandleBackButtonPress() override
    {
        m_calls.push_back(m_name);
        // False lets the press go on to the next listener, true ends it here.
        return m_handles;
    }

private:
    std::vector<std::string>& m_calls;
    std::string m_name;
    bool m_handles;
};

// A service whose implementation is chosen by name at run time.
class IGreeting {
public:
    virtual ~IGreeting() = default;
    virtual std::string Hello() const = 0;
};
// The two greetings answer differently so that Hello tells which class a binding created.
class LoudGreeting : public IGreeting {
public:
    std::string Hello() const override { return "HELLO"; }
};
class QuietGreeting : public IGreeting {
public:
    std::string Hello() const override { return "hello"; }
};

class StudioSpineTest : public Testing::RoadTest {
protected:
    // The audio instance is static and would carry its layer switches from one test to the next,
    // so it is reset both before and after each test.
    void SetUp() override
    {
        RoadTest::SetUp();
        WeppAudio::ResetInstance();
    }
    void TearDown() override
    {
        WeppAudio::ResetInstance();
        RoadTest::TearDown();
    }

    // The start-up road, then the frames in which the controller and the first scene start.
    void StartStudio()
    {
        ASSERT_TRUE(RunStartUp());
        // Stops as soon as both the controller and its first scene base exist. The limit of 30
        // frames turns a start that never comes into a failed assert below instead of an endless
        // loop.
        for (int i = 0; i < 30 && !(Controller() && SceneBase()); ++i)
            Step();
        Step(2);
        ASSERT_NE(Controller(), nullptr);
        ASSERT_NE(SceneBase(), nullptr);
    }
    static WeppMainController* Controller() { return WeppMainController::Instance(); }
    // Any link of the chain may be null while the studio is still starting, so null means "not
    // started yet", which StartStudio waits on. The result is fetched anew on each call because a
    // scene switch puts another scene base in its place.
    static WeppGenericSceneBase* SceneBase()
    {
        WeppStartModule* start = Controller() ? Controller()->StartModule() : nullptr;
        WeppSceneModuleBase* module = start ? start->CurrSceneModule() : nullptr;
        return module ? module->SceneManager() : nullptr;
    }
    static std::shared_ptr<WeppGlobalData> GlobalData() { return WeppRoot::GetInstance<WeppGlobalData>(); }
    static std::shared_ptr<WeppGlobalRecordModel> Record() { return WeppRoot::GetInstance<WeppGlobalRecordModel>(); }
    // Sits on the controller's own object, not on one of the scene, so the count carries on over
    // several scene switches.
    RecordingAds* InstallAds()
    {
        auto* ads = Controller()->GetSceneObject()->AddComponent<RecordingAds>();
        Controller()->adsControl = ads;
        return ads;
    }
    // Steps until no switch runs (at most `frames`).
    void FinishSwitch(int frames = 300)
    {
        // A non-null switch control means that a switch is running. With none running the loop
        // ends at once and the helper costs a single frame, the last Step, which gives the new
        // scene a frame before the test reads it.
        for (int i = 0; i < frames && WeppMainController::SceneSwitchControl(); ++i)
            Step();
        ASSERT_EQ(WeppMainController::SceneSwitchControl(), nullptr);
        Step();
    }
};

TEST_F(StudioSpineTest, StartUpMakesTheGlobalModulesAndStartsTheCoverPage)
{
    StartStudio();
    Engine::Transform& controller = Controller()->GetTransform();
    // Module objects are children of the controller, named "Module_" and the type. A non-empty id
    // follows after another underscore, as in "Module_WeppLocalizationModule_extra".
    ASSERT_NE(controller.Find("Module_WeppUIBasicModule"), nullptr);
    ASSERT_NE(controller.Find("Module_GameStartModule"), nullptr);
    EXPECT_NE(controller.Find("Module_WeppSceneModuleBase"), nullptr);
    const auto first = LinesWith("---- START FIRST SCENE: [CoverPage<CoverPage>] --------------------------");
    EXPECT_EQ(first.size(), 1u);
    EXPECT_FALSE(LinesWith("GameApplication succesfully finished Init!").empty());
    // The engine's active scene, the scene base and the global data each keep their own idea of
    // the current scene, and all three must agree.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "CoverPage");
    EXPECT_EQ(SceneBase()->SceneID(), WeppSceneID::CoverPage);
    EXPECT_EQ(GlobalData()->CurSceneID(), WeppSceneID::CoverPage);
    EXPECT_TRUE(WeppAudio::IsOn());
    EXPECT_TRUE(Controller()->TouchEnable());
    EXPECT_NE(WeppMainController::UICamera(), nullptr);
    EXPECT_NE(WeppMainController::Canvas_UI(), nullptr);
    // The global data is one instance under the studio's and the game's type.
    EXPECT_EQ(GlobalData().get(), WeppRoot::GetInstance<Game::GameGlobalData>().get());
}

TEST_F(StudioSpineTest, TheRecordCountsSessionsAndMinutesOfUnpausedPlay)
{
    StartStudio();
    EXPECT_EQ(Record()->GetState().mSessionNumber, 1);
    EXPECT_EQ(Record()->GetState().mGameDuration, 0);
    // 60 * 60 frames are 60 seconds at 60 frames a second, which takes the duration from 0 to 1
    // minute.
    Step(60 * 60);
    EXPECT_EQ(Record()->GetState().mGameDuration, 1);
    Controller()->PauseGame();
    // Pauses do not add up: after two of them, the single ResumeGame below must bring the time
    // scale back to 1.
    Controller()->PauseGame();
    // One and a half minutes, so a clock that ran on during the pause would have counted at least
    // one more.
    Step(90 * 60);
    EXPECT_EQ(Record()->GetState().mGameDuration, 1);
    Controller()->ResumeGame();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);

    // Stands for quitting and launching again. The stored record must survive it: the session
    // number goes from 1 to 2, while the minute already played stays at 1.
    Restart();
    ResetStatics();
    StartStudio();
    EXPECT_EQ(Record()->GetState().mSessionNumber, 2);
    EXPECT_EQ(Record()->GetState().mGameDuration, 1);
}

TEST_F(StudioSpineTest, EnterSceneSwitchesThroughEmptyWithTouchOffAndTheSignalsAroundIt)
{
    StartStudio();
    RecordingAds* ads = InstallAds();
    std::vector<std::string> events;
    // The listeners join after the start-up, so the event list holds nothing of the first scene's
    // loading.
    Runtime().AddSceneLoadedListener([&](Engine::Scene& scene, bool) { events.push_back("load " + scene.Name()); });
    Runtime().AddSceneUnloadedListener([&](const std::string& name) { events.push_back("unload " + name); });
    auto start = WeppRoot::GetInstance<WeppSceneLoadingStartSignal>();
    auto finish = WeppRoot::GetInstance<WeppSceneLoadingFinishSignal>();
    start->AddListener([&](WeppSceneID id) { events.push_back("start " + Game::ToString(id)); });
    finish->AddListener([&] { events.push_back("finish"); });

    WeppMainController::EnterScene(WeppSceneID::Map);
    EXPECT_EQ(LinesWith("EnterScene is Map").size(), 1u);
    // Asked for while the switch to Map is still running, and therefore ignored: the events below
    // name Map alone, and Map is the scene that ends up current.
    WeppMainController::EnterScene(WeppSceneID::DressUp);
    bool touchStayedOff = true;
    for (int i = 0; i < 300 && WeppMainController::SceneSwitchControl(); ++i) {
        Step();
        // Touch is judged only once the start signal or a later event has been noted, since it may
        // still be on before that. A frame in which the switch has just ended is left out, because
        // touch is back on by then.
        if (WeppMainController::SceneSwitchControl() && events.size() > 0)
            touchStayedOff = touchStayedOff && !Controller()->TouchEnable();
    }
    FinishSwitch();

    EXPECT_TRUE(touchStayedOff);
    EXPECT_TRUE(Controller()->TouchEnable());
    // The start signal comes before the old scene unloads, and the finish signal only after the
    // new one has loaded. "Empty" stands between them, so CoverPage is gone before Map loads.
    EXPECT_THAT(events,
                ElementsAre("start Map", "unload CoverPage", "load Empty", "unload Empty", "load Map", "finish"));
    // The first switch asks for no interstitial; the second one, back to the cover page, brings
    // the count to 1.
    EXPECT_EQ(ads->asked, 0);
    EXPECT_EQ(GlobalData()->CurSceneID(), WeppSceneID::Map);
    // The front scene is the one just left, here the cover page, while the current one is the
    // scene entered.
    EXPECT_EQ(GlobalData()->FrontSceneID(), WeppSceneID::CoverPage);
    EXPECT_EQ(WeppGlobalData::EnterSceneID, WeppSceneID::Map);
    ASSERT_NE(SceneBase(), nullptr);
    EXPECT_EQ(SceneBase()->SceneID(), WeppSceneID::Map);
    // The new scene's tagged camera is found again.
    EXPECT_NE(WeppMainController::UICamera(), nullptr);

    WeppMainController::EnterScene(WeppSceneID::CoverPage);
    FinishSwitch();
    EXPECT_EQ(ads->asked, 1);
    EXPECT_EQ(GlobalData()->CurSceneID(), WeppSceneID::CoverPage);
}

TEST_F(StudioSpineTest, AnIdWithoutATableRecordIsRefusedAndTheGameStays)
{
    StartStudio();
    WeppMainController::EnterScene(WeppSceneID::BasicSceneStart);
    // Two seconds give a switch ample time to show itself, so an unchanged scene means a refusal
    // and not a late start.
    Step(120);
    EXPECT_EQ(WeppMainController::SceneSwitchControl(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "CoverPage");
    EXPECT_FALSE(LinesWith("scene [BasicSceneStart] is not in the scene table").empty());
    EXPECT_TRUE(Controller()->TouchEnable());
}

TEST_F(StudioSpineTest, ASecondModuleOfOneTypeAndIdIsRefusedAndItsObjectDestroyed)
{
    StartStudio();
    WeppModuleBase* first = Controller()->AddModule<WeppLocalizationModule>("", "extra");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject()->Name(), "Module_WeppLocalizationModule_extra");
    EXPECT_EQ(Controller()->AddModule<WeppLocalizationModule>("", "extra"), nullptr);
    EXPECT_EQ(
        LinesWith("WeppMainController->AddModule: can NOT add module [extra<WeppLocalizationModule>], because the "
                  "one with same id already exists!")
            .size(),
        1u);
    // The refused module's object is still to be destroyed, so a frame must pass before the copies
    // are counted.
    Step();
    int copies = 0;
    for (Engine::SceneObject* object : Engine::SceneObject::AllObjects(true))
        copies += object->Name().rfind("Module_WeppLocalizationModule_extra", 0) == 0 ? 1 : 0;
    EXPECT_EQ(copies, 1);
    // The refusal must leave the first module registered, not merely return null for the second.
    EXPECT_EQ(Controller()->GetModule<WeppLocalizationModule>("extra"), first);

    // A module destroyed behind the container's back is dropped, so the id can be used again.
    Engine::Object::Destroy(first->GetSceneObject());
    // Lets the destruction take effect before the same id is tried again.
    Step();
    EXPECT_NE(Controller()->AddModule<WeppLocalizationModule>("", "extra"), nullptr);
}

TEST_F(StudioSpineTest, TheBackKeyGoesToTheSdkFirstThenTheNewestListener)
{
    StartStudio();
    auto* service = Engine::FindObjectOfType<Vostrel::BackButtonService>();
    ASSERT_NE(service, nullptr);
    std::vector<std::string> calls;
    CountingListener lower(calls, "lower", true);
    CountingListener upper(calls, "upper", false);
    service->AddListener(&lower);
    service->AddListener(&upper);
    // Added twice on purpose: the service keeps both entries, so one press calls this listener
    // twice.
    service->AddListener(&upper);

    // The root binds the back key to the SDK's core services: the null ones (the start-up's),
    // which never take a press.
    auto* bound = dynamic_cast<Vostrel::SdkBackKeyBridge*>(service->sdkBackKey.get());
    ASSERT_NE(bound, nullptr);
    ASSERT_NE(bound->voveCoreServices, nullptr);
    EXPECT_FALSE(service->sdkBackKey->OnBackPressed());
    // It starts by taking presses, so the first Escape must end at the SDK and leave the list of
    // calls empty.
    auto sdk = std::make_shared<TakingSdk>();
    auto bridge = std::make_shared<Vostrel::SdkBackKeyBridge>();
    bridge->voveCoreServices = sdk;
    service->sdkBackKey = bridge;
    Engine::InputDriver::KeyPress(Engine::KeyCode::Escape);
    Step(3);
    EXPECT_TRUE(calls.empty());

    sdk->takes = false;
    Engine::InputDriver::KeyPress(Engine::KeyCode::Escape);
    Step(3);
    // The newest entries come first. Both "upper" entries return false and let the press go on,
    // then "lower" returns true and ends it, so the cover page's default action is not reached.
    EXPECT_THAT(calls, ElementsAre("upper", "upper", "lower"));
    EXPECT_FALSE(Engine::Application::IsQuitRequested());

    // Without them, the cover page (no scene to go back to) runs the default action: quit.
    service->RemoveListener(&upper);
    // Each RemoveListener undoes one AddListener, so "upper" needs two. The listeners are locals
    // of this test and the service holds plain pointers to them, so all must be out before the
    // test returns.
    service->RemoveListener(&upper);
    service->RemoveListener(&lower);
    Engine::InputDriver::KeyPress(Engine::KeyCode::Escape);
    Step(3);
    EXPECT_TRUE(Runtime().QuitRequested() || Engine::Application::IsQuitRequested());
}

TEST_F(StudioSpineTest, ABackPressWhileTouchIsOffIsConsumedAndDoesNothing)
{
    StartStudio();
    Controller()->SetTouchEnable(false);
    // Calls the scene's handler directly. True reports the press as consumed, although the same
    // press with touch on would quit from the cover page.
    EXPECT_TRUE(SceneBase()->HandleBackButtonPress());
    EXPECT_FALSE(Runtime().QuitRequested() || Engine::Application::IsQuitRequested());
    EXPECT_EQ(WeppMainController::SceneSwitchControl(), nullptr);
}

TEST_F(StudioSpineTest, AStoredMuteHoldsForNewMusicAndAMuteIsStored)
{
    // Stored before the start-up, so the mute is already there when the sound manager is first
    // made.
    Engine::StoredSettings::SetInt("soundMute/Music", 1);
    Engine::StoredSettings::Save();
    StartStudio();
    auto manager = WeppRoot::GetInstance<Vostrel::SoundManager>();
    ASSERT_NE(manager, nullptr);
    // The studio's master switch came on at start-up: both layer switches are on, so music is
    // unmuted; the advert pause then silences everything and its end follows the switches again.
    EXPECT_FALSE(manager->IsLayerMuted(Vostrel::SoundLayer::Music));
    // The Music switch goes off before the advert pause begins and ends. Afterwards Music must
    // stay muted because its own switch is off, while Main, whose switch is still on, is heard
    // again.
    WeppAudio::Instance().SetLayerEnable(Vostrel::SoundLayer::Music, false);
    WeppRoot::GetInstance<Vostrel::Publishing::PauseGameMusicSignal>()->Dispatch(true);
    WeppRoot::GetInstance<Vostrel::Publishing::PauseGameMusicSignal>()->Dispatch(false);
    EXPECT_TRUE(manager->IsLayerMuted(Vostrel::SoundLayer::Music));
    EXPECT_FALSE(manager->IsLayerMuted(Vostrel::SoundLayer::Main));
    auto* music = manager->PlaySound({"general_button"}, Vostrel::SoundLayer::Music, true);
    ASSERT_NE(music, nullptr);
    // The sound was started after its layer was muted, so the mute must be applied to the new
    // source as well as to those already playing.
    EXPECT_TRUE(music->Source()->Mute());

    manager->MuteSoundLayer(Vostrel::SoundLayer::Main);
    // The key is "soundMute/" followed by the layer's name, and 1 stands for muted.
    EXPECT_EQ(Engine::StoredSettings::GetInt("soundMute/Main"), 1);
}

TEST_F(StudioSpineTest, AButtonClicksThroughTheSignalThenItsEventAndBackEntersTheBackScene)
{
    StartStudio();
    Engine::SceneObject* object = Engine::SceneObject::Create("Back");
    auto* button = object->AddComponent<WeppUINormalButton>();
    button->SetButtonID(Game::WeppUIButtonID::Common_Back);
    std::vector<std::string> order;
    WeppRoot::GetInstance<WeppUIButtonClickSignal>()->AddListener([&](IWeppUIButton*) { order.push_back("signal"); });
    button->OnClickEvent.Subscribe([&](WeppUINormalButton*) { order.push_back("event"); });

    auto* player = Vostrel::SoundManager::Player();
    ASSERT_NE(player, nullptr);
    // The number of sources in the layer is taken before the presses, so that an unchanged number
    // proves that no click sound was started while touch was off.
    const size_t sourcesBefore = player->Layer(Vostrel::SoundLayer::Main).size();
    Controller()->SetTouchEnable(false);
    button->OnButtonPress(true);
    button->OnButtonPress(false);
    button->OnButtonClick();
    EXPECT_EQ(player->Layer(Vostrel::SoundLayer::Main).size(), sourcesBefore);
    EXPECT_TRUE(order.empty());

    Controller()->SetTouchEnable(true);
    // The cover page has no scene to go back to, so the back button is given one here; otherwise
    // its click would have no scene to enter.
    SceneBase()->BackSceneID = WeppSceneID::Map;
    button->OnButtonPress(true);
    EXPECT_TRUE(
        Vostrel::SoundManager::Player()->IsPlaying("Sounds/sound_effect/button_click_01", Vostrel::SoundLayer::Main));
    button->OnButtonClick();
    EXPECT_THAT(order, ElementsAre("signal", "event"));
    // Checked before any Step: the click itself starts the switch, within the same call.
    ASSERT_NE(WeppMainController::SceneSwitchControl(), nullptr);
    FinishSwitch();
    EXPECT_EQ(GlobalData()->CurSceneID(), WeppSceneID::Map);
}

TEST_F(StudioSpineTest, ATriggerClickClicksEveryButtonOfThatKeyEvenWithTouchOff)
{
    StartStudio();
    struct Made {
        const char* key;
        Game::WeppUIButtonID id;
        bool handleClick;
        int expectedClicks;
    };
    // The two buttons that share the key and handle clicks get one click each. The third has the
    // key but handleClick off, and the fourth goes by its id and has no key, so both stay at 0.
    const Made made[] = {{"start", Game::WeppUIButtonID::None, true, 1},
                         {"start", Game::WeppUIButtonID::None, true, 1},
                         {"start", Game::WeppUIButtonID::None, false, 0},
                         {"", Game::WeppUIButtonID::Common_Ok, true, 0}};
    std::vector<int> clicks(std::size(made), 0);
    for (size_t i = 0; i < std::size(made); ++i) {
        auto* button = Engine::SceneObject::Create("Button")->AddComponent<WeppUINormalButton>();
        // Tests the first character: an empty key is zero there, and the button then takes its id
        // instead.
        if (*made[i].key)
            button->SetButtonKey(made[i].key);
        else
            button->SetButtonID(made[i].id);
        button->handleClick = made[i].handleClick;
        // The index is captured by value so that each handler counts for its own button; the
        // counters are shared by reference.
        button->OnClickEvent.Subscribe([&clicks, i](WeppUINormalButton*) { ++clicks[i]; });
        EXPECT_EQ(button->UseButtonID(), !*made[i].key);
        EXPECT_EQ(button->ButtonKey(), made[i].key);
    }
    // Touch off blocks a player's click, as the test before shows, but a click triggered from code
    // must still go through.
    Controller()->SetTouchEnable(false);
    WeppRoot::GetInstance<WeppUIButtonTriggerClickSignal>()->Dispatch(WeppUIButtonIDProperty(std::string("start")));
    for (size_t i = 0; i < std::size(made); ++i)
        EXPECT_EQ(clicks[i], made[i].expectedClicks) << i;
}

TEST_F(StudioSpineTest, ASelectedButtonShowsItsSelectionAndHidesItsMainImage)
{
    StartStudio();
    Engine::SceneObject* object = Engine::SceneObject::Create("Tab");
    object->AddComponent<Engine::Image>();
    Engine::SceneObject* selection = Engine::SceneObject::Create("Selected");
    selection->GetTransform().SetParent(&object->GetTransform(), false);
    auto* button = object->AddComponent<WeppUISelectableButton>();
    button->m_SelectGo = selection;
    button->SetIsSelected(true);
    EXPECT_TRUE(selection->ActiveSelf());
    // Only the image component is switched off, not its object. The selection is a child of that
    // object and would vanish with it.
    EXPECT_FALSE(object->GetComponent<Engine::Image>()->Enabled());
    button->SetIsSelected(false);
    EXPECT_FALSE(selection->ActiveSelf());
    EXPECT_TRUE(object->GetComponent<Engine::Image>()->Enabled());
}

TEST_F(StudioSpineTest, TheDragThresholdIsHalfACentimetreAndAnUnknownScreenKeepsItsOwn)
{
    StartStudio();
    auto* events = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    // A value that no case expects, so the first 62 can only come from the call below.
    events->SetPixelDragThreshold(10);
    struct Case {
        float dpi;
        int threshold;
    };
    // Half a centimetre at 320 dpi is 320 / 2.54 / 2 = 62.99, cut to 62, and at 160 dpi it is
    // 31.5, cut to 31. The order matters: a dpi of 0 changes nothing, so it must come right after
    // the case that left 62.
    for (const Case& c : {Case{320, 62}, Case{0, 62}, Case{160, 31}}) {
        Engine::Screen::SetDpi(c.dpi);
        SceneBase()->OnLoadingFinished();
        EXPECT_EQ(events->PixelDragThreshold(), c.threshold) << c.dpi;
    }
}

TEST_F(StudioSpineTest, AClassNamedAtRunTimeServesItsKeyAsOneSharedInstance)
{
    // A class can be bound by name only once it is registered for the interface it serves.
    Platform::Ioc::BindableTypes::Global().Register<IGreeting, LoudGreeting>();
    Platform::Ioc::BindableTypes::Global().Register<IGreeting, QuietGreeting>();
    ASSERT_TRUE(RunStartUp());

    ASSERT_NE(WeppRoot::BindType<IGreeting>("LoudGreeting", "shop"), nullptr);
    auto greeting = WeppRoot::GetInstance<IGreeting>("shop");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->Hello(), "HELLO");
    // Compares the pointers, not the greetings: the binding must hand out one shared object.
    EXPECT_EQ(WeppRoot::GetInstance<IGreeting>("shop"), greeting);
    // The fill-in form leaves the existing binding; an unnamed one is a binding of its own.
    WeppRoot::StuffBindType<IGreeting>("QuietGreeting", "shop");
    WeppRoot::StuffBindType<IGreeting>("QuietGreeting");
    EXPECT_EQ(WeppRoot::GetInstance<IGreeting>("shop"), greeting);
    EXPECT_EQ(WeppRoot::GetInstance<IGreeting>()->Hello(), "hello");

    // Emptied so that the error found below must come from the refused binding.
    Log().Clear();
    // This class exists but was never registered for IGreeting. The binding returns null, logs an
    // error and leaves the key "other" without an instance.
    EXPECT_EQ(WeppRoot::BindType<IGreeting>("StudioSpineTest", "other"), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "\"StudioSpineTest\" cannot be bound to \"IGreeting\""));
    EXPECT_EQ(WeppRoot::GetInstance<IGreeting>("other"), nullptr);
}

TEST_F(StudioSpineTest, ClearingTheRewardedVideoReleasesEndsTheReleasedButtonKeys)
{
    // The start-up alone is enough here, because the test needs the global data but no running
    // scene.
    ASSERT_TRUE(RunStartUp());
    ButtonStateData::Instance().AddRelease("veil");
    ASSERT_NE(GlobalData(), nullptr);
    // The call goes to the global data, yet it must also end the releases kept in the separate
    // ButtonStateData instance.
    GlobalData()->ClearRvRelease();
    EXPECT_FALSE(ButtonStateData::Instance().IsReleased("veil"));
}

} // namespace
