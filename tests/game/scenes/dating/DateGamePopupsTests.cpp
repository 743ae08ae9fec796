// The dating level's popups over small built layouts: the power potion popup's choice, its one
// close and the fourth tutorial task; the lose popup's replay and close.

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameLosePopup.h"
#include "game/scenes/dating/DateGamePowerPotionPopup.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppMainController.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/studio/core/FakeButton.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Game;
using Engine::SceneObject;

namespace {

// The scene holds the new object, not the caller, and it goes with its parent unless it is moved
// elsewhere first.
SceneObject* Child(SceneObject* parent, const char* name)
{
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
}

// Builds the popups from plain objects and feeds them clicks through one shared signal. Every
// listening popup hears each click, so tests close or destroy a popup before they make the next
// one they click on. What a close reports ends up in reports.
class DatePopupTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // Bound as a singleton, so every request for the record gives the one the tests change.
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        record = Get<GameRecordStateModel>();
        // With these tasks done the popups behave as in ordinary play. A tutorial test sets its
        // own task back to false before making the popup.
        record->SetIsFirstTaskComplete(true);
        record->SetIsThirdTaskComplete(true);
        record->SetIsFourthTaskComplete(true);
        record->SetPowerNumber(3);
    }
    void TearDown() override
    {
        // The clock hook is static and may refer to a variable of the test that set it, so it must
        // not outlast that test.
        DateGamePowerPotionPopup::NowTicks = nullptr;
        EconomyTest::TearDown();
    }
    // Adding a half before the cast rounds to the nearest frame; seconds must not be negative.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FrameTime + 0.5f)); }

    // Gives the popup its record, signal and parts before the first Step, so its opening state
    // already reflects the record as the test left it. Texts, effects and other parts stay unset,
    // and the popup has to work without them. Change the record before calling this.
    DateGamePowerPotionPopup* MakePotionPopup()
    {
        SceneObject* root = SceneObject::Create("DateGamePowerPotionPopup");
        auto* popup = root->AddComponent<DateGamePowerPotionPopup>();
        popup->RecordStateModel = record;
        popup->uiButtonClickSignal = clicks;
        popup->m_ScaleParent = Child(root, "Scale");
        // These fields share one type, so one loop over their addresses fills each with an object
        // of its own; ActiveSelf on them then tells what the popup shows.
        for (auto* field : {&popup->potioncount_num, &popup->potioncount_RV, &popup->potioncount_add,
                            &popup->potioncount_use, &popup->play_btn, &popup->m_CloseButton, &popup->handTip})
            *field = Child(popup->m_ScaleParent.Get(), "Part");
        popup->OnPowerPopupClose = [this](bool used) { reports.push_back(used); };
        popup->AddListeners();
        Step();
        return popup;
    }
    // Takes a temporary button and passes on its address, which is valid only until Dispatch
    // returns. A listener must not keep it.
    void Click(Quorvane::IWeppUIButton&& button) { clicks->Dispatch(&button); }
    void Click(const std::string& key) { Click(Testing::FakeButton(key)); }

    std::shared_ptr<GameRecordStateModel> record;
    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> clicks = std::make_shared<Quorvane::WeppUIButtonClickSignal>();
    std::vector<bool> reports;
};

TEST_F(DatePopupTest, ThePotionChosenWhenThePopupClosesIsTakenAndReported)
{
    struct Case {
        std::vector<std::string> keys;
        int left;
        bool used;
    };
    const std::string use = DateGamePowerPotionPopup::UseKey;
    const std::string close = DateGamePowerPotionPopup::CloseKey;
    // Use works as a switch: one tap leaves 3 - 1 = 2 potions and reports true, while a second tap
    // takes the choice back and leaves all 3.
    for (const Case& c : {Case{{use, close}, 2, true}, Case{{use, use, close}, 3, false}, Case{{close}, 3, false}}) {
        record->SetPowerNumber(3);
        reports.clear();
        // Ref turns false once its object is destroyed, so the check at the end of the round is
        // valid where a raw pointer would dangle.
        Engine::Ref<DateGamePowerPotionPopup> popup(MakePotionPopup());
        EXPECT_EQ(popup->CurPowerState(), DateGamePowerPotionPopup::PowerState::ShowNumber);
        for (const std::string& key : c.keys)
            Click(key);
        StepSeconds(1);
        EXPECT_EQ(record->PowerNumber(), c.left) << c.keys.size();
        EXPECT_EQ(reports, std::vector<bool>{c.used}) << c.keys.size();
        EXPECT_FALSE(popup) << "the popup is gone once closed";
    }
}

TEST_F(DatePopupTest, ThePotionPopupClosesOnceHoweverManyClosesArrive)
{
    DateGamePowerPotionPopup* popup = MakePotionPopup();
    Click(DateGamePowerPotionPopup::UseKey);
    Click(DateGamePowerPotionPopup::CloseKey);
    StepSeconds(0.2f);
    // The popup is still closing after 0.2 s. The back key counts as handled, so it doesn't pass
    // on to anything else.
    EXPECT_TRUE(popup->OnBackButtonPress());
    // Were this tap still heard, it would undo the choice and the report would be false.
    Click(DateGamePowerPotionPopup::UseKey);
    Click(DateGamePowerPotionPopup::CloseKey);
    popup->CloseBtnClick();
    StepSeconds(2);
    // 3 - 1: the potion is taken once, however many closes follow.
    EXPECT_EQ(record->PowerNumber(), 2);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(DatePopupTest, InTheFourthTaskTheBackKeyChoosesThePotionWhichStaysChosen)
{
    record->SetIsFourthTaskComplete(false);
    DateGamePowerPotionPopup* popup = MakePotionPopup();
    // Without a close button the only way on is to choose the potion.
    EXPECT_FALSE(popup->m_CloseButton->ActiveSelf());
    EXPECT_TRUE(popup->OnBackButtonPress());
    EXPECT_TRUE(popup->UsePowerPotion());
    EXPECT_TRUE(record->IsFourthTaskComplete()) << "saved at the first choice";
    // Outside the task a second tap undoes the choice. Here it must not, even though the record
    // already says the task is done, so the popup has to go by how it was opened.
    Click(DateGamePowerPotionPopup::UseKey);
    EXPECT_TRUE(popup->UsePowerPotion());
    EXPECT_TRUE(reports.empty());
    // With the potion chosen the back key now closes instead of choosing.
    popup->OnBackButtonPress();
    StepSeconds(1);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(record->PowerNumber(), 2);
}

TEST_F(DatePopupTest, AChosenPotionFliesToItsTargetAfterThePopupHasGone)
{
    // The round without a choice comes first, so the only effect left after the loop is the one
    // from the round with it.
    for (bool chosen : {false, true}) {
        DateGamePowerPotionPopup* popup = MakePotionPopup();
        SceneObject* effect = Child(popup->m_ScaleParent.Get(), "LovePotionEffect");
        popup->flyEffect = effect->AddComponent<DateGameProwerPotionFly>();
        popup->flyEffect->m_PowerPotion = Child(effect, "Potion");
        // Watches the effect apart from the popup it starts under: closing without a choice
        // destroys both, closing with one leaves the effect alive.
        Engine::Ref<DateGameProwerPotionFly> fly(popup->flyEffect.Get());
        if (chosen)
            Click(DateGamePowerPotionPopup::UseKey);
        Click(DateGamePowerPotionPopup::CloseKey);
        StepSeconds(1);
        ASSERT_EQ(static_cast<bool>(fly), chosen);
    }
    // Found by name, since the popup that held the pointer has gone.
    Engine::Ref<DateGameProwerPotionFly> fly(
        SceneObject::Find("LovePotionEffect")->GetComponent<DateGameProwerPotionFly>());
    SceneObject* meter = SceneObject::Create("Meter");
    meter->GetTransform().SetPosition({300, 200, 0});
    // The target is given after the popup has closed and before PlayAnim, which flies to it.
    fly->targetTransform = &meter->GetTransform();
    int arrived = 0;
    fly->PlayAnim([&arrived] { ++arrived; });
    StepSeconds(1.1f);
    // The flight is over within 1.1 s, and the callback must have run exactly once.
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(fly->GetTransform().Position().x, 300);
    EXPECT_FALSE(fly->m_PowerPotion->ActiveSelf());
    StepSeconds(1.1f);
    EXPECT_FALSE(fly) << "the effect goes a second after it arrived";
}

TEST_F(DatePopupTest, TheTitleNamesTheNextLevelInTheShippedTexts)
{
    using Quorvane::Localization::WeppLocalization;
    WeppLocalization::Reset();
    // Whatever file name is asked for, the shipped table is returned, so the test fails when a
    // text it expects is changed there.
    WeppLocalization::SetLoadFunction([](const std::string&) {
        // Binary mode keeps the bytes as they are on disk, line ends included.
        std::ifstream in(Testing::AssetsDir() / "Resources" / "GameLocalization.csv", std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    });
    record->SetDateGameFinishedTimes(3);
    // The texts hang under an object of their own, so the popup can reach them only through its
    // fields.
    SceneObject* texts = SceneObject::Create("Texts");
    SceneObject* root = SceneObject::Create("DateGamePowerPotionPopup");
    auto* popup = root->AddComponent<DateGamePowerPotionPopup>();
    popup->RecordStateModel = record;
    popup->Title_text = Child(texts, "Title")->AddComponent<Engine::Text>();
    popup->Number_text = Child(texts, "Number")->AddComponent<Engine::Text>();
    popup->PlayBtn_text = Child(texts, "Play")->AddComponent<Engine::Text>();
    Step();
    // Three levels are finished, so the next is 3 + 1.
    EXPECT_EQ(popup->Title_text->GetText(), "Level 4");
    EXPECT_EQ(popup->Number_text->GetText(), "3");
    EXPECT_EQ(popup->PlayBtn_text->GetText(), "Play");
    // The texts are static, so they are cleared again for the tests that follow.
    WeppLocalization::Reset();
}

TEST_F(DatePopupTest, WithoutPotionsOrVideoThePotionButtonDoesNothing)
{
    record->SetPowerNumber(0);
    DateGamePowerPotionPopup* popup = MakePotionPopup();
    EXPECT_EQ(popup->CurPowerState(), DateGamePowerPotionPopup::PowerState::Add);
    EXPECT_TRUE(popup->potioncount_add->ActiveSelf());
    EXPECT_FALSE(popup->potioncount_num->ActiveSelf());
    // There is nothing to use and no video to offer, so the tap must not choose a potion the
    // player doesn't have.
    Click(DateGamePowerPotionPopup::UseKey);
    EXPECT_FALSE(popup->UsePowerPotion());
    EXPECT_FALSE(popup->play_btn->ActiveSelf());
    StepSeconds(1.6f);
    // 1.6 s leaves a tenth beyond the delay.
    EXPECT_TRUE(popup->play_btn->ActiveSelf()) << "the play button comes after 1.5 s";
}

TEST_F(DatePopupTest, AWatchedVideoGivesAPotionChosenAtOnce)
{
    record->SetPowerNumber(0);
    DateGamePowerPotionPopup* popup = MakePotionPopup();
    // Called directly in place of watching a video. It adds one potion and chooses it, so closing
    // takes the count from 0 to 1 and back to 0.
    popup->OnRvReleased();
    EXPECT_EQ(record->PowerNumber(), 1);
    EXPECT_TRUE(popup->UsePowerPotion());
    Click(DateGamePowerPotionPopup::CloseKey);
    StepSeconds(1);
    EXPECT_EQ(record->PowerNumber(), 0);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

// An ads control that notes each request and never plays anything, so no potion arrives unless a
// test sees to it.
struct FakeAds : Quorvane::WeppAdsControl {
    bool RVReady() override { return ready; }
    // Always false, so the popup can't lean on it to turn away a quick second tap and has to do
    // that by itself.
    bool IsRVRequesting() const override { return false; }
    bool RequesetRV(Quorvane::IWeppLockableStateControl* control) override
    {
        // The key is taken from the control that asks, so the list shows who asked and how often.
        keys.push_back(control->GetRVKey());
        return true;
    }
    bool ready = true;
    std::vector<std::string> keys;
};

TEST_F(DatePopupTest, WithNoPotionAVideoIsOfferedOnlyWithinTenDaysOfTheFirstStart)
{
    auto* controller = SceneObject::Create("WeppMainController")->AddComponent<Quorvane::WeppMainController>();
    auto* ads = SceneObject::Create("Ads")->AddComponent<FakeAds>();
    controller->adsControl = ads;
    Step();
    const int64_t day = Vostrel::TimeSpan::TicksPerDay;
    // 100 days leaves room to set a first start well before now without going below zero.
    int64_t now = 100 * day;
    // Refers to now and doesn't copy it, so raising the variable later moves the popup's clock.
    DateGamePowerPotionPopup::NowTicks = [&now] { return now; };
    record->SetPowerNumber(0);
    using State = DateGamePowerPotionPopup::PowerState;
    struct Case {
        int64_t firstStart;
        bool ready;
        State state;
    };
    // After 9.5 days a video is still offered, and after exactly 10 no more. A first start 9 days
    // ahead, as after the device's clock was set back, still counts as within the time. One day
    // after the start the offer fails only because no video is ready.
    for (const Case& c : {Case{now - 9 * day - day / 2, true, State::RV}, Case{now + 9 * day, true, State::RV},
                          Case{now - 10 * day, true, State::Add}, Case{now - day, false, State::Add}}) {
        record->SetFirstEnterGameGameDateTimeTicker(c.firstStart);
        ads->ready = c.ready;
        DateGamePowerPotionPopup* popup = MakePotionPopup();
        EXPECT_EQ(popup->CurPowerState(), c.state) << (c.firstStart - now) / day;
        EXPECT_EQ(popup->potioncount_RV->ActiveSelf(), c.state == State::RV);
        // A popup left alive would hear the taps further down as well and add requests of its own.
        Engine::Object::Destroy(popup->GetSceneObject());
    }
    // A second tap within half a second asks for no second video.
    ads->ready = true;
    DateGamePowerPotionPopup* popup = MakePotionPopup();
    ads->keys.clear();
    Click(DateGamePowerPotionPopup::UseKey);
    // No frame is stepped between the taps, so only this clock tells them apart: the second comes
    // 0.25 s after the first and is dropped, the third 1.25 s after it and is let through.
    now += Vostrel::TimeSpan::TicksPerSecond / 4;
    Click(DateGamePowerPotionPopup::UseKey);
    now += Vostrel::TimeSpan::TicksPerSecond;
    Click(DateGamePowerPotionPopup::UseKey);
    // Two requests for three taps.
    EXPECT_EQ(ads->keys, (std::vector<std::string>{"Power_Popup_RV", "Power_Popup_RV"}));
    // A request alone chooses nothing; only a finished video does.
    EXPECT_FALSE(popup->UsePowerPotion());
}

// Adds the lose popup to the same record, clicks and reports. Here an entry in reports means
// replay, not a used potion.
class LosePopupTest : public DatePopupTest {
protected:
    DateGameLosePopup* MakeLosePopup()
    {
        SceneObject* root = SceneObject::Create("DateGameLosePopup");
        auto* popup = root->AddComponent<DateGameLosePopup>();
        popup->RecordStateModel = record;
        popup->ButtonClickSignal = clicks;
        popup->m_Root = root;
        popup->m_parent = Child(root, "Panel");
        popup->m_ReplayButton = Child(popup->m_parent.Get(), "Replay");
        // Off the centre on purpose, so that a test can see the button being moved.
        popup->m_ReplayButton->GetTransform().SetLocalPosition({-120, -150, 0});
        popup->m_FinishButton = Child(popup->m_parent.Get(), "Finish");
        popup->OnPopupOpen = [this](Engine::Transform*) { ++opened; };
        popup->OnPopupClose = [this](bool replay) { reports.push_back(replay); };
        popup->AddListeners();
        Step();
        return popup;
    }
    int opened = 0;
};

TEST_F(LosePopupTest, ReplayOrCloseIsReportedOnceAfterTheScaleOut)
{
    struct Case {
        bool replay;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        reports.clear();
        DateGameLosePopup* popup = MakeLosePopup();
        // Lets the popup finish opening, so that the close starts from its resting state.
        StepSeconds(0.6f);
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(popup->m_FinishButton->ActiveSelf());
        // Each round sends a click and then the back key, which on its own means close. In the
        // replay case the report must still be true, so the first request wins and the later three
        // are ignored.
        for (int i = 0; i < 2; ++i) {
            if (c.replay)
                Click(Testing::FakeButton(WeppUIButtonID::Popup_Replay));
            else
                Click(DateGamePopupBase::CloseKey);
            popup->HandleBackButtonPress();
        }
        StepSeconds(0.4f);
        EXPECT_TRUE(reports.empty()) << "reported after the 0.5 s scale-out";
        StepSeconds(0.2f);
        EXPECT_EQ(reports, std::vector<bool>{c.replay});
        // The closed popup is only switched off, not destroyed, so its fields can still be read
        // here.
        EXPECT_FALSE(popup->m_Root->ActiveSelf());
        opened = 0;
    }
}

TEST_F(LosePopupTest, DuringTheFirstTaskOnlyReplayShowsAndEveryCloseReplays)
{
    record->SetIsFirstTaskComplete(false);
    DateGameLosePopup* popup = MakeLosePopup();
    EXPECT_FALSE(popup->m_FinishButton->ActiveSelf());
    const Engine::Vector3 at = popup->m_ReplayButton->GetTransform().LocalPosition();
    // With the other button hidden, replay moves to the middle: x goes from -120 to 0 while y and
    // z stay.
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, -150);
    EXPECT_FLOAT_EQ(at.z, 0);
    // The back key would report false in ordinary play; during this task it has to start the level
    // again.
    popup->HandleBackButtonPress();
    StepSeconds(0.6f);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(LosePopupTest, TheBackKeyIsSwallowedWhileTouchIsOff)
{
    auto* controller = SceneObject::Create("WeppMainController")->AddComponent<Quorvane::WeppMainController>();
    Step();
    controller->SetTouchEnable(false);
    DateGameLosePopup* lose = MakeLosePopup();
    DateGamePowerPotionPopup* potion = MakePotionPopup();
    // True means the key was dealt with, although neither popup starts to close.
    EXPECT_TRUE(lose->HandleBackButtonPress());
    EXPECT_TRUE(potion->OnBackButtonPress());
    StepSeconds(1);
    // A whole second is longer than either popup needs to close, so a close that was merely
    // delayed would have been reported.
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(lose->IsClosing());
    EXPECT_FALSE(potion->IsClosing());
    controller->SetTouchEnable(true);
    lose->HandleBackButtonPress();
    potion->OnBackButtonPress();
    StepSeconds(1);
    // Both close now. The lose popup reports false for no replay and the potion popup false for no
    // potion chosen, so the order of the two makes no difference.
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));
}

// The shipped template's copy, with the given component on its root.
template <class T> T* FromTemplate(const char* name)
{
    // Read from the assets folder by path, so the test looks at the very file that ships.
    auto templ = Engine::Resources::LoadFile<Engine::TemplateAsset>(Testing::AssetsDir() / "Resources" /
                                                                    (std::string(name) + ".prefab"));
    using Load = Quorvane::WeppLoad;
    SceneObject* made = Load::Instantiate(templ, nullptr, Load::TransStayOption::Non);
    // Null either way, whether no copy was made or its root lacks the component, and callers check
    // for it before using the result.
    return made ? made->GetComponent<T>() : nullptr;
}

TEST_F(DatePopupTest, TheShippedTemplatesHoldEveryPartThePopupsUse)
{
    // Drops earlier messages, so the check for ".prefab" at the end sees only what these loads
    // log.
    Log().Clear();
    auto* lose = FromTemplate<DateGameLosePopup>("DateGameLosePopup");
    ASSERT_NE(lose, nullptr);
    // No frame is stepped and no record or signal is given: the test checks only that the
    // templates' references are filled, not what the popups do with them. A part renamed or
    // removed in a template shows up here.
    EXPECT_TRUE(lose->m_Root && lose->m_parent && lose->m_mainEntityHead && lose->m_secondEntityHead && lose->m_name &&
                lose->CupidTrans && lose->m_ReplayButton && lose->m_FinishButton);
    auto* potion = FromTemplate<DateGamePowerPotionPopup>("DateGamePowerPotionPopup");
    ASSERT_NE(potion, nullptr);
    EXPECT_TRUE(potion->m_ScaleParent && potion->Title_text && potion->Number_text && potion->Content_text &&
                potion->PlayBtn_text && potion->flyEffect && potion->replayEffect && potion->Hard_Root &&
                potion->potioncount_num && potion->potioncount_RV && potion->potioncount_add &&
                potion->potioncount_use && potion->potionbg_up && potion->potionbg_down && potion->play_btn &&
                potion->m_CloseButton && potion->popup_mask && potion->handTip && potion->m_PowerButtonTweenScale);
    // An ASSERT, since the next line reads through the pointer and would crash on an empty one.
    ASSERT_TRUE(potion->flyEffect);
    EXPECT_TRUE(potion->flyEffect->m_PowerPotion);
    // The effect also ships as a template of its own, and its name comes from the class, so the
    // two can't drift apart unnoticed.
    auto* fly = FromTemplate<DateGameProwerPotionFly>(DateGameProwerPotionFly::TemplateName);
    ASSERT_NE(fly, nullptr);
    EXPECT_TRUE(fly->m_PowerPotion && fly->m_ParticleSystem001 && fly->m_ParticleSystem002);
    EXPECT_FALSE(Log().ContainsAny(".prefab")) << "the templates load cleanly";
}

} // namespace
