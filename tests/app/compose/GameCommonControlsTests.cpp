// The game's own controls on a running studio: guide progress in the record, the item lock
// control's unlock effect and bonus marker, the scene and popup buttons, the mission report and
// the cover page's start button.

#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/IGameDB.h"
#include "framework/scenes/ModalViews.h"
#include "framework/scenes/SoundManager.h"
#include "game/scenes/dating/DateGameToolKit.h"
#include "game/shell/GameButtonStateControl.h"
#include "game/shell/GameCommonButtons.h"
#include "game/shell/GameStartButton.h"
#include "game/shell/GuideData.h"
#include "game/shell/GuideManager.h"
#include "platform/tween/Tweens.h"
#include "publishing/sdk/AnalyticsService.h"
#include "studio/core/WeppGlobalData.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/StudioRoadTest.h"
#include "tests/game/shell/LockControlDoubles.h"

#include <gmock/gmock.h>

using namespace Game;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using LabelState = Quorvane::WeppLockableStateControl::LabelState;

namespace {

// An ads control with a video ready; it remembers the control that asked and finishes on demand.
class ScriptedAds : public Quorvane::WeppAdsControl {
public:
    // The control whose video request is still open, or null when there is none. The pointer
    // doubles as the request flag for IsRVRequesting and owns nothing, so the control must still
    // exist when Watched runs.
    Quorvane::IWeppLockableStateControl* waiting = nullptr;
    bool RVReady() override { return true; }
    bool IsRVRequesting() const override { return waiting != nullptr; }
    // Only notes who asked; the unlock comes later, when a test calls Watched. That gap lets a
    // test look at the state between the tap and the end of the video. A null control is refused
    // with false.
    bool RequesetRV(Quorvane::IWeppLockableStateControl* control) override
    {
        waiting = control;
        return control != nullptr;
    }
    // Plays the end of the video. The pointer is cleared before the callback, so IsRVRequesting is
    // already false while OnRvReleased runs, and a second call without a new request does nothing.
    void Watched()
    {
        auto* control = std::exchange(waiting, nullptr);
        if (control)
            control->OnRvReleased();
    }
};

// Keeps the events in the order they were sent, so a test can check both how many went out and
// what they carried. The unnamed number and flag of LogEvent are dropped.
class RecordingAnalytics : public Vostrel::Publishing::IAnalyticsEventSink {
public:
    struct Event {
        std::string name;
        Vostrel::Publishing::AnalyticsParams params;
    };
    void LogEvent(int64_t, const std::string& name, const Vostrel::Publishing::AnalyticsParams& params, bool) override
    {
        events.push_back({name, params});
    }
    std::vector<Event> events;
};

// Runs on a started studio. The guide singleton and the play-started flag are static and outlive a
// single test, so they are cleared both before and after each one.
class GameCommonControlsTest : public Testing::StudioRoadTest {
protected:
    void SetUp() override
    {
        StudioRoadTest::SetUp();
        GuideData::ResetInstance();
        // Cleared before RunStudio, so the studio never starts with the flag a previous test left
        // set. The same holds for the guide data reset above it.
        Quorvane::WeppGlobalData::m_GamePlayIsStarted = false;
        RunStudio();
    }
    void TearDown() override
    {
        GuideData::ResetInstance();
        Quorvane::WeppGlobalData::m_GamePlayIsStarted = false;
        StudioRoadTest::TearDown();
    }

    // Resolved from the root on each call instead of being kept in a member, so a test works with
    // the model that is bound at that moment.
    static std::shared_ptr<GameRecordStateModel> Record()
    {
        return Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
    }
    // Reads the state's text from the database, not from the model in memory, so a match proves
    // that a change was really saved. A null database or an absent row gives an empty text, on
    // which the HasSubstr checks fail.
    std::string StoredRow(const char* state)
    {
        auto db = MainBinder().GetInstance<Vostrel::Data::IGameDB>();
        return db ? db->LoadStateText(state).value_or("") : "";
    }
    // Builds a lock control with its two labels as children of its own object. The labels can be
    // set only once the component exists, so the control comes back without an item: the caller
    // sets its callbacks and flags and then calls InitState.
    template <class C> C* MakeControl(const char* name)
    {
        SceneObject* item = SceneObject::Create(name);
        auto label = [item](const char* labelName) {
            SceneObject* o = SceneObject::Create(labelName);
            o->GetTransform().SetParent(&item->GetTransform(), false);
            return o;
        };
        SceneObject* getFree = label("GetFree");
        SceneObject* lock = label("Lock");
        auto* control = item->AddComponent<C>();
        control->m_GetFreeLabel = getFree;
        control->m_LockLabel = lock;
        return control;
    }
    // Fills in just the id and the lock type; the other fields keep their defaults.
    static Quorvane::WeppLockableItemData Item(const char* id, Quorvane::WeppLockType type)
    {
        Quorvane::WeppLockableItemData data;
        data.itemId = id;
        data.lockType = type;
        return data;
    }
    // Puts the scripted ads in the studio's place for ads. Call it before a control's Work, or the
    // request goes to whatever ads control the studio had until then.
    ScriptedAds* UseScriptedAds()
    {
        auto* ads = SceneObject::Create("Ads")->AddComponent<ScriptedAds>();
        Studio()->adsControl = ads;
        return ads;
    }
    // True only while the clip is playing on the main layer, so ask right after the action that
    // starts it. Without a bound sound manager the answer is false.
    static bool Playing(const std::string& sound)
    {
        auto manager = Quorvane::WeppRoot::GetInstance<Vostrel::SoundManager>();
        return manager && manager->IsClipPlaying("Sounds/" + sound, Vostrel::SoundLayer::Main);
    }
    // Counts direct children only and compares the start of the name, so "particle_getfree" also
    // matches an instance whose name carries a suffix.
    static int ChildrenNamed(SceneObject* parent, const std::string& name)
    {
        int count = 0;
        for (int i = 0; i < parent->GetTransform().ChildCount(); ++i)
            if (parent->GetTransform().GetChild(i)->GetSceneObject().Name().starts_with(name))
                ++count;
        return count;
    }
};

// Follows the guide step through the three places that hold it: the guide data in memory, the
// record model and the stored row. It also checks the studio's own first-time flag, which changes
// together with the end of the guides.
TEST_F(GameCommonControlsTest, AFreshRecordStartsTheGuidesAtZeroAndTheFourthStepEndsTheFirstTimeFlow)
{
    GuideData& guide = GuideData::Instance();
    // Has to come before the first CurGuide call, because that read itself writes the key: absent
    // here, then stored as 0 two lines further down.
    ASSERT_FALSE(Record()->HasKey("CurrentGuideIndex"));
    EXPECT_EQ(guide.CurGuide(), 0);
    EXPECT_TRUE(Record()->HasKey("CurrentGuideIndex"));
    EXPECT_THAT(StoredRow("GameRecordState"), HasSubstr(R"("CurrentGuideIndex":0)"));
    EXPECT_FALSE(guide.GuideOver());

    auto flow = Quorvane::WeppRoot::GetInstance<Quorvane::WeppGlobalRecordModel>();
    ASSERT_NE(flow, nullptr);
    // Step 3 is the last one below the limit and must leave the first-time flow open; step 4 then
    // ends both the guides and the flow.
    guide.SetCurGuide(3);
    EXPECT_FALSE(flow->FirstTimeFlowOver());
    guide.SetCurGuide(4);
    EXPECT_TRUE(guide.GuideOver());
    EXPECT_TRUE(flow->FirstTimeFlowOver());
    EXPECT_THAT(StoredRow("WeppRecordState"), HasSubstr(R"("mFirstTimeFlowOver":true)"));
    EXPECT_EQ(Record()->GetInt("CurrentGuideIndex"), 4);

    // A new run reads the stored step once and then serves it from memory.
    GuideData::ResetInstance();
    EXPECT_EQ(GuideData::Instance().CurGuide(), 4);
    // Changes the record behind the guide data's back. The record now says 1, yet CurGuide still
    // answers 4, since the instance read its step at the call above and does not look again.
    Record()->SetData("CurrentGuideIndex", 1);
    EXPECT_EQ(GuideData::Instance().CurGuide(), 4);
}

// The guide is allowed when the guides are over, fewer than three photo visits are counted and the
// current game has no guide. Step 4 with 2 visits passes, while 3 visits fail; step 3 fails even
// with 0 visits. Step 100, which a skip stores, counts as over too.
TEST_F(GameCommonControlsTest, ThePhotoGuideNeedsTheGuidesOverAFewPhotoVisitsAndNoGuideInTheGame)
{
    struct Case {
        int guide, photoTimes;
        bool haveGuide, can;
    };
    const Case cases[] = {
        {3, 0, false, false}, {4, 2, false, true}, {4, 3, false, false}, {100, 0, false, true}, {4, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.guide << " " << c.photoTimes << " " << c.haveGuide);
        // Each row needs a new instance, because the step is cached in it. The reference is taken
        // after the reset, so it never refers to the instance of the row before.
        GuideData::ResetInstance();
        GuideData& guide = GuideData::Instance();
        guide.SetCurGuide(c.guide);
        guide.SetCurGuideTimes(c.photoTimes);
        guide.CurGameHaveGuide = c.haveGuide;
        EXPECT_EQ(guide.CanGuidePhoto(), c.can);
        // The visit count is written through to the record under its own key, apart from the guide
        // step.
        EXPECT_EQ(Record()->GetInt("GuidePhotoStudio"), c.photoTimes);
    }
}

// The unlock has two stages: Work asks for the video, and the end of the video releases the item.
// The particle count is checked between them, so an effect that came with the tap would fail here.
TEST_F(GameCommonControlsTest, AVideoUnlockShowsTheParticleAndPlaysTheSoundThenAppliesTheItem)
{
    ScriptedAds* ads = UseScriptedAds();
    auto model = std::make_shared<Testing::TempLockModel>();
    auto* control = MakeControl<GameButtonStateControl>("Dress");
    int applied = 0;
    // Counts how often the control applies its item. One watched video must give one call.
    control->OnReleased = [&] { ++applied; };
    control->InitState(Item("dress_3", Quorvane::WeppLockType::RV), model);
    ASSERT_EQ(control->CurLabelState(), LabelState::GetFree);

    control->Work();
    // The request must carry this very control, since Watched calls back whichever control is
    // noted there.
    ASSERT_EQ(ads->waiting, control);
    EXPECT_EQ(ChildrenNamed(control->GetSceneObject(), "particle_getfree"), 0);
    ads->Watched();
    EXPECT_EQ(control->CurLabelState(), LabelState::None);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(ChildrenNamed(control->GetSceneObject(), "particle_getfree"), 1);
    EXPECT_TRUE(Playing("sound_effect/button_click_17"));

    // Without the particle flag the item is applied with no effect; a usable item is not tapped on.
    auto* quiet = MakeControl<GameButtonStateControl>("Quiet");
    quiet->PlayParticle = false;
    quiet->InitState(Item("dress_4", Quorvane::WeppLockType::RV), model);
    // Watched has already cleared the pointer from the first control, so this request is the one
    // that the next Watched call finishes.
    quiet->Work();
    ads->Watched();
    EXPECT_EQ(ChildrenNamed(quiet->GetSceneObject(), "particle_getfree"), 0);
    // The item is free by now and waiting is null. Had this second tap asked for another video,
    // the pointer would be set again.
    quiet->Work();
    EXPECT_EQ(ads->waiting, nullptr);
}

// TempUnlockWithOtherRV is the road for an item freed by a video that another control asked for.
// It unlocks and shows the effect but leaves OnReleased alone, unlike the road through Work and
// Watched.
TEST_F(GameCommonControlsTest, AnUnlockByAnotherVideoPlaysTheEffectWithoutApplyingTheItem)
{
    UseScriptedAds();
    auto model = std::make_shared<Testing::TempLockModel>();
    auto* control = MakeControl<GameButtonStateControl>("Hair");
    // Turned off to show that the flag governs only the control's own video; the particle still
    // appears here.
    control->PlayParticle = false;
    int applied = 0;
    control->OnReleased = [&] { ++applied; };
    control->InitState(Item("hair_9", Quorvane::WeppLockType::RV), model);
    control->TempUnlockWithOtherRV();
    // The repeated call meets an item that is already unlocked, so it must add no second particle.
    control->TempUnlockWithOtherRV();
    EXPECT_EQ(control->CurLabelState(), LabelState::None);
    EXPECT_EQ(ChildrenNamed(control->GetSceneObject(), "particle_getfree"), 1) << "once, whatever PlayParticle says";
    EXPECT_EQ(applied, 0);
}

// Three controls share the item id "bag_1". The first hides its marker because of its lock type,
// the second shows and collects it, and the third hides it because the record already lists the
// id.
TEST_F(GameCommonControlsTest, ABonusIsCollectedOnceAndStaysCollectedInTheSavedRecord)
{
    UseScriptedAds();
    auto model = std::make_shared<Testing::TempLockModel>();
    std::vector<Engine::Vector3> flown;
    // Bound before any control is made, so that the controls and the listener below share one
    // instance; the check on generateBounsSingal relies on it.
    Quorvane::WeppRoot::Bind<GenerateBounsSingal>()->ToSingleton();
    auto makeBonus = [&](const char* name, Quorvane::WeppLockType type) {
        auto* control = MakeControl<GameBounsButtonStateControl>(name);
        SceneObject* marker = SceneObject::Create("Bouns");
        marker->GetTransform().SetParent(&control->GetTransform(), false);
        // An easily recognised place: the signal must carry the marker's position, so (4, 5, 0) is
        // what the listener should receive.
        marker->GetTransform().SetPosition(Engine::Vector3(4, 5, 0));
        control->m_BounsObj = marker;
        // Called last, once the marker is set, because the marker's visibility follows from the
        // item's lock type and the saved list.
        control->InitState(Item("bag_1", type), model);
        return control;
    };
    auto signal = Quorvane::WeppRoot::GetInstance<GenerateBounsSingal>();
    ASSERT_NE(signal, nullptr);
    signal->AddListener([&](Engine::Vector3 at) { flown.push_back(at); });

    auto* free = makeBonus("Free", Quorvane::WeppLockType::Non);
    EXPECT_FALSE(free->BounsObj()->ActiveSelf());
    auto* bonus = makeBonus("Bag", Quorvane::WeppLockType::RV);
    ASSERT_EQ(bonus->generateBounsSingal, signal);
    EXPECT_TRUE(bonus->BounsObj()->ActiveSelf());
    bonus->OnBounsWork();
    // The second call must change nothing: the listener hears one position, and the stored list
    // holds the id once.
    bonus->OnBounsWork();
    EXPECT_FALSE(bonus->BounsObj()->ActiveSelf());
    EXPECT_THAT(flown, ElementsAre(Engine::Vector3(4, 5, 0)));
    EXPECT_THAT(StoredRow("GameRecordState"), HasSubstr(R"("bounsItemList":["bag_1"])"));

    auto* again = makeBonus("Again", Quorvane::WeppLockType::RV);
    EXPECT_FALSE(again->BounsObj()->ActiveSelf()) << "a collected bonus keeps its marker hidden";
}

// A known key enters its scene. "None" and the empty key are quiet choices of no scene, while an
// unknown key such as "Nowhere" also enters nothing but logs an error.
TEST_F(GameCommonControlsTest, TheSceneButtonEntersTheSceneOfItsKeyAndReportsTheMission)
{
    struct Case {
        std::string key;
        const char* entered; // null: no scene is entered
    };
    const Case cases[] = {{"Makeup", "EnterScene is Makeup"}, {"None", nullptr}, {"", nullptr}, {"Nowhere", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Cleared for each row, or the "EnterScene is" line of the first row would make the rows
        // without a scene fail.
        Log().Clear();
        auto* button = SceneObject::Create("Scene")->AddComponent<GameSceneButton>();
        button->SetButtonKey(c.key);
        button->OnClick();
        if (c.entered) {
            EXPECT_TRUE(Log().Contains(Engine::LogType::Error, c.entered));
            // No mission is set up in this test, so the error line is the trace that the button
            // tried to report one.
            EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "!!!!! Mission is null"));
        } else {
            EXPECT_FALSE(Log().ContainsAny("EnterScene is"));
        }
        // Compares the two sides as truth values, so the error has to be there for "Nowhere" and
        // has to be absent for the other rows.
        EXPECT_EQ(Log().Contains(Engine::LogType::Error, "GameSceneButton: no scene is named"), c.key == "Nowhere");
    }
    // The same rule by id instead of by key. The log needs no clearing here, since the last row
    // above entered no scene.
    auto* byId = SceneObject::Create("ById")->AddComponent<GameSceneButton>();
    byId->SetButtonID(WeppUIButtonID::None);
    byId->OnClick();
    EXPECT_FALSE(Log().ContainsAny("EnterScene is"));
}

// Four calls must give two events: the tutorial's second call is dropped, and so is the second
// mission's call after the reload. The memory of what was sent is therefore in the stored settings
// and not just in a variable.
TEST_F(GameCommonControlsTest, AMissionStartIsReportedOncePerMissionAcrossRuns)
{
    auto analytics = Quorvane::WeppRoot::GetInstance<Vostrel::Publishing::AnalyticsService>();
    ASSERT_NE(analytics, nullptr);
    auto recorder = std::make_shared<RecordingAnalytics>();
    analytics->sink = recorder;
    // Left at its defaults, the mission has id 0, which the report marks as the tutorial; id 2 is
    // reported with isTutorial false.
    MissionData tutorial;
    MissionData second;
    second.m_id = 2;
    DateGameToolKit::DDNAMissionStarted(&tutorial);
    DateGameToolKit::DDNAMissionStarted(&tutorial);
    DateGameToolKit::DDNAMissionStarted(&second);
    // Plays the part of a new run: the settings are loaded again before the same mission is
    // reported once more.
    Engine::StoredSettings::Reload();
    DateGameToolKit::DDNAMissionStarted(&second);
    // An assertion and not an expectation, because the lines below index both events.
    ASSERT_EQ(recorder->events.size(), 2u);
    using Params = Vostrel::Publishing::AnalyticsParams;
    EXPECT_EQ(recorder->events[0].name, "missionStarted");
    EXPECT_EQ(recorder->events[0].params, (Params{{"missionID", "0"}, {"missionName", "0"}, {"isTutorial", true}}));
    EXPECT_EQ(recorder->events[1].params, (Params{{"missionID", "2"}, {"missionName", "2"}, {"isTutorial", false}}));
    EXPECT_TRUE(Engine::StoredSettings::HasKey("MissionStarted_2"));
}

TEST_F(GameCommonControlsTest, TheStartButtonStartsThePlaySessionOnItsFirstTapOnly)
{
    auto signal = Quorvane::WeppRoot::GetInstance<Vostrel::Publishing::VoveSessionStartSignal>();
    ASSERT_NE(signal, nullptr);
    int sessions = 0;
    signal->AddListener([&] { ++sessions; });
    auto* button = SceneObject::Create("GameStart")->AddComponent<GameStartButton>();
    Step(2);
    EXPECT_TRUE(Platform::Tween::IsTweening(button->GetSceneObject())) << "it pulses from its first frame";
    button->OnButtonPress(true);
    EXPECT_FALSE(Platform::Tween::IsTweening(button->GetSceneObject()));
    // The exact comparison works because no tween is running any more that could move the scale.
    EXPECT_EQ(button->GetTransform().LocalScale(), Engine::Vector3(1.1f, 1.1f, 1.1f));
    button->OnButtonPress(false);
    EXPECT_TRUE(Platform::Tween::IsTweening(button->GetSceneObject()));

    button->OnClick();
    ASSERT_TRUE(RunSwitch());
    // A new button after the scene switch has no tap of its own behind it. The session count still
    // stays at 1, because the played state is kept in the static flag and not in the button.
    button = SceneObject::Create("GameStartAgain")->AddComponent<GameStartButton>();
    button->OnClick();
    EXPECT_EQ(sessions, 1);
    EXPECT_TRUE(Quorvane::WeppGlobalData::m_GamePlayIsStarted);
}

class GuideOverlayTest : public GameCommonControlsTest {
protected:
    void SetUp() override
    {
        GameCommonControlsTest::SetUp();
        SceneObject* root = SceneObject::Create("Guide");
        // The object stays inactive until the mask and the panel are set, so the overlay does not
        // start with empty fields. Activating it and stepping one frame then runs its start with
        // all of them in place.
        root->SetActive(false);
        SceneObject* mask = SceneObject::Create("Mask");
        mask->GetTransform().SetParent(&root->GetTransform(), false);
        SceneObject* panel = SceneObject::Create("Panel");
        panel->GetTransform().SetParent(&root->GetTransform(), false);
        overlay = root->AddComponent<GuideManager>();
        overlay->mMask = mask->AddComponent<Engine::Image>();
        overlay->guidePanel = panel;
        root->SetActive(true);
        Step();
    }
    GuideManager* overlay = nullptr;
};

// Starts from an overlay that has hidden its mask and panel. ShowGuide moves the target under the
// panel, and HideGuide must return it to the parent it came from.
TEST_F(GuideOverlayTest, TheOverlayLiftsATargetOnceAndPutsItBackWhenHidden)
{
    ASSERT_NE(overlay->GuideHand(), nullptr) << "the hand comes from the guide template";
    EXPECT_FALSE(overlay->mMask->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(overlay->guidePanel->ActiveSelf());
    EXPECT_FLOAT_EQ(overlay->mMask->GetColor().a, 0);
    overlay->SetGuideEnable(true);

    SceneObject* shelf = SceneObject::Create("Shelf");
    shelf->GetTransform().SetPosition(Engine::Vector3(30, 40, 0));
    SceneObject* target = SceneObject::Create("Target");
    target->GetTransform().SetParent(&shelf->GetTransform(), false);
    // Starts inactive, so the later check shows that the lift itself turns the target on.
    target->SetActive(false);
    overlay->ShowGuide(target, false);
    // Asks for the mirrored hand while the target is already lifted. If the call were taken, the
    // mirror touch would be active; it also must not make the panel the parent to go back to.
    overlay->ShowGuide(target, true);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_EQ(target->GetTransform().Parent(), &overlay->guidePanel->GetTransform());
    // The target has no offset of its own, so its place comes from the shelf alone. It keeps the
    // world position (30, 40, 0) although its parent has changed.
    EXPECT_EQ(target->GetTransform().Position(), Engine::Vector3(30, 40, 0));
    SceneObject* touch = overlay->GuideHand()->targetTouch.Get();
    EXPECT_TRUE(touch->ActiveSelf());
    EXPECT_EQ(touch->GetTransform().Position(), Engine::Vector3(30, 40, 0));
    EXPECT_FALSE(overlay->GuideHand()->targetMirrorTouch->ActiveSelf()) << "the second lift was ignored";
    // The mask fades in over several frames, so its alpha is compared with 0.5 only after twenty
    // of them. Hiding needs no such wait: the alpha is 0 right after the call.
    Step(20);
    EXPECT_NEAR(overlay->mMask->GetColor().a, 0.5f, 1e-3f);

    overlay->HideGuide();
    EXPECT_EQ(target->GetTransform().Parent(), &shelf->GetTransform());
    EXPECT_FLOAT_EQ(overlay->mMask->GetColor().a, 0);
    EXPECT_FALSE(touch->ActiveSelf());
}

// Counts touches from the down signal. Nine leave the panel up; the tenth hides it and stores step
// 100, which is above the limit of 4 and so ends the guides.
TEST_F(GuideOverlayTest, TheTenthTouchBeforeTheGuidesEndSkipsThemForGood)
{
    auto down = Quorvane::WeppRoot::GetInstance<Quorvane::DownEventSignal>();
    ASSERT_NE(down, nullptr);
    overlay->SetGuideEnable(true);
    for (int touch = 1; touch <= 9; ++touch)
        down->Dispatch({});
    EXPECT_TRUE(overlay->guidePanel->ActiveSelf());
    down->Dispatch({});
    EXPECT_FALSE(overlay->guidePanel->ActiveSelf());
    EXPECT_EQ(Record()->GetInt("CurrentGuideIndex"), 100);
    EXPECT_TRUE(GuideData::Instance().GuideOver());
    // An eleventh touch comes after the guides have ended, so the counter must stay at 10.
    down->Dispatch({});
    EXPECT_EQ(overlay->TouchTime(), 10) << "touches after the guides are not counted";
}

// A back view that counts its back clicks.
class CountingBackView : public GameBackView {
public:
    // Replaces the click action with a counter, so the test sees whether a back press got as far
    // as a click.
    void OnBackButtonClick() override { ++clicks; }
    int clicks = 0;
};

class GameCommonPopupsTest : public GameCommonControlsTest {
protected:
    void SetUp() override
    {
        GameCommonControlsTest::SetUp();
        // Notes every button sent through the studio's click signal, in order. The tests compare
        // these pointers with the button they expect.
        Quorvane::WeppRoot::GetInstance<Quorvane::WeppUIButtonClickSignal>()->AddListener(
            [this](Quorvane::IWeppUIButton* button) { clicked.push_back(button); });
    }
    // A popup of the game on the modal stack, started and shown.
    template <class Content> Engine::Ref<Content> Open(const std::string& key)
    {
        SceneObject* object = SceneObject::Create(key);
        // Kept inactive while the parts are put together; the popup manager gets the object once
        // its panel and key are set.
        object->SetActive(false);
        object->AddComponent<Vostrel::AppModalView>();
        SceneObject* panel = SceneObject::Create("Panel");
        panel->GetTransform().SetParent(&object->GetTransform(), false);
        auto* content = object->AddComponent<Content>();
        content->m_ScaleParent = panel;
        content->m_PopupKey = key;
        Studio()->popManager->Add(std::make_shared<Vostrel::AppModalHandle>(object), true, true);
        // Gives the opening time to finish, so the tests begin with a popup that is fully shown.
        Step(40);
        // A reference and not a raw pointer, because closing destroys the popup and the caller can
        // then test the reference for null.
        return Engine::Ref<Content>(content);
    }
    std::vector<Quorvane::IWeppUIButton*> clicked;
};

TEST_F(GameCommonPopupsTest, ThePopupButtonOpensThePopupOfItsKeyAndAnEmptyKeyDoesNothing)
{
    auto* button = SceneObject::Create("Popup")->AddComponent<GamePopupButton>();
    Step();
    button->OnClick();
    Step(2);
    // With an empty key the button stops before its click signal, so neither a click nor a popup
    // may show up.
    EXPECT_TRUE(clicked.empty());
    EXPECT_FALSE(Quorvane::WeppMainController::isPopupShowing());

    button->SetButtonKey("GamePopups/GenericDialog");
    button->MaskType = Vostrel::IModalMaskType::NonMasked;
    button->OnClick();
    Step(2);
    EXPECT_THAT(clicked, ElementsAre(button));
    EXPECT_TRUE(Quorvane::WeppMainController::isPopupShowing());
}

TEST_F(GameCommonPopupsTest, TheBackKeyOfACommonPopupClosesItAndTapsItsBackButton)
{
    auto* back = SceneObject::Create("Back")->AddComponent<Quorvane::WeppUINormalButton>();
    Engine::Ref<CommonGenericPopup> popup = Open<CommonGenericPopup>("Common");
    popup->backButton = back;
    // With touch off the back press is still taken, as the true result shows, but it neither
    // closes the popup nor taps the button. With touch on, the same call does both.
    Studio()->SetTouchEnable(false);
    EXPECT_TRUE(popup->OnBackButtonPress());
    EXPECT_FALSE(popup->IsClosing());
    EXPECT_TRUE(clicked.empty());

    Studio()->SetTouchEnable(true);
    EXPECT_TRUE(popup->OnBackButtonPress());
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_THAT(clicked, ElementsAre(back));
}

// The order matters here: the popup begins to close first, and the request for the achievements
// follows only after it has gone.
TEST_F(GameCommonPopupsTest, TheAchievementsButtonClosesThePopupBeforeOpeningTheAchievements)
{
    Engine::Ref<ViewAchievementsPopup> popup = Open<ViewAchievementsPopup>("ViewAchievements");
    popup->OnButtonClickWithButtonName("ShowAchievement");
    EXPECT_FALSE(popup->IsClosing()) << "the key is compared exactly";
    popup->OnButtonClickWithButtonName("showachievement");
    EXPECT_TRUE(popup->IsClosing());
    // Checked while the popup is still closing. Together with the check after forty frames it pins
    // the request to the end of the closing and not to the tap.
    EXPECT_FALSE(Log().ContainsAny("AchievementPopup"));
    Step(40);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(Log().ContainsAny("AchievementPopup")) << "the achievements are asked for once the popup closed";
}

// HandleBackButtonPress answers true in both states, so the press goes no further even when touch
// is off. Only the click behind it depends on the touch state.
TEST_F(GameCommonPopupsTest, ABackViewTakesEveryBackPressAndClicksOnlyWithTouchOn)
{
    auto* view = SceneObject::Create("BackView")->AddComponent<CountingBackView>();
    Step();
    ASSERT_NE(view->backButtonService, nullptr);
    Studio()->SetTouchEnable(false);
    EXPECT_TRUE(view->HandleBackButtonPress());
    EXPECT_EQ(view->clicks, 0);
    Studio()->SetTouchEnable(true);
    EXPECT_TRUE(view->HandleBackButtonPress());
    EXPECT_EQ(view->clicks, 1);
}

TEST_F(GameCommonPopupsTest, TheInterstitialSwitchHidesWithoutGodMode)
{
    SceneObject* object = SceneObject::Create("Interstitial");
    SceneObject* label = SceneObject::Create("Label");
    label->GetTransform().SetParent(&object->GetTransform(), false);
    // The test never hands this text to the button; the button has to find it among its children
    // by itself.
    label->AddComponent<Engine::Text>();
    auto* button = object->AddComponent<GameShowInterstitialButton>();
    Step();
    EXPECT_FALSE(object->ActiveSelf());
    ASSERT_NE(button->nameText.Get(), nullptr);
    EXPECT_EQ(button->nameText->GetText(), "Show Interstitial:true");
    button->OnClick();
    EXPECT_EQ(button->nameText->GetText(), "Show Interstitial:true") << "no switch without god mode";
}

} // namespace
