// The dating win popup over its shipped template: the experience counted up and filled into the
// cupid's bar (capped at the level's maximum), the bonus, the time gift saved at once with its
// stars, the hearts into the bar, the tutorial steps of the first three wins, and the one close.

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameWinPopup.h"
#include "game/scenes/dating/DateGameWinPopupGift.h"
#include "game/scenes/dating/DateGameWinPopupHeartControl.h"
#include "game/scenes/map/GameMapProgress.h"
#include "game/shell/WeppStoryDialogItemControl.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSignals.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/studio/core/FakeButton.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

using namespace Game;
using Engine::SceneObject;

namespace {

// Runs the shipped popup frame by frame and compares what it shows with what the record holds. The
// fixture swaps in a level table of 100 experience points, wires a popup by hand and steps the
// engine, while the tests sample texts, fill amounts and child counts on the way. The record, the
// click signal and the gift counter are shared by the popups of one test, so a later popup starts
// from what an earlier one saved. Close reports are gathered in a list so that a repeated one
// would show.
constexpr const char* OneLevel = R"({"data_list":[{"level":1,"xp_to_next_lvl_real":100}]})";

class WinPopupTest : public Testing::EconomyTest {
protected:
    // The order matters: the base fixture comes first because the binder is used next, the record
    // is bound before it is fetched, and the asset loader is in place before the cupid's levels
    // are initialised, so that the test's table is the one found. The fixed random seed makes each
    // run draw the same sequence.
    void SetUp() override
    {
        EconomyTest::SetUp();
        Engine::Random::InitState(7);
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        record = Get<GameRecordStateModel>();
        record->SetCupidLevel(1);
        record->SetCupidExp(90);
        // The level table is the test's; templates and other texts are the shipped ones.
        Quorvane::WeppLoad::SetAssetLoader([](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
            // The byte range ends at strlen, so the closing zero of the literal is not part of the
            // asset.
            if (kind == typeid(Engine::TextAsset) && path == "cupid_level_data")
                return std::make_shared<Engine::TextAsset>(std::string(path),
                                                           std::vector<uint8_t>(OneLevel, OneLevel + strlen(OneLevel)));
            if (kind == typeid(Engine::TextAsset))
                return Engine::Resources::Load<Engine::TextAsset>(path);
            if (kind == typeid(Engine::TemplateAsset))
                return Engine::Resources::Load<Engine::TemplateAsset>(path);
            // Kinds other than texts and templates are answered with null.
            return nullptr;
        });
        cupid = std::make_unique<CupidLevelControl>();
        cupid->SetRecordProvider([this] { return record; });
        cupid->Init();
    }
    // The loader is a global hook, so it is cleared here and does not reach the next test.
    void TearDown() override
    {
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        EconomyTest::TearDown();
    }
    // Adding a half before the cast rounds to the nearest frame: a quotient of 35.999 runs 36
    // frames and not 35.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FrameTime + 0.5f)); }
    // The flags are cumulative: 2 sets the first and second and clears the third.
    void SetTutorialDone(int wins)
    {
        record->SetIsFirstTaskComplete(wins >= 1);
        record->SetIsSecondTaskComplete(wins >= 2);
        record->SetIsThirdTaskComplete(wins >= 3);
    }

    // The shipped popup as the level loop sets it up, before its first frame.
    DateGameWinPopup* MakePopup(int taskExp, float timeShare, float secondsLeft)
    {
        auto templ = Engine::Resources::LoadFile<Engine::TemplateAsset>(Testing::AssetsDir() / "Resources" /
                                                                        "DateGameWinPopup.prefab");
        using Load = Quorvane::WeppLoad;
        SceneObject* made = Load::Instantiate(templ, nullptr, Load::TransStayOption::Non);
        // A template that could not be made, or one without the popup component, ends in null,
        // which callers check with ASSERT_NE before going on.
        auto* popup = made ? made->GetComponent<DateGameWinPopup>() : nullptr;
        if (!popup)
            return nullptr;
        // These checks prove that the template's references are connected. They are EXPECT and not
        // ASSERT because a fatal assertion can't be used in a function that returns a value.
        EXPECT_TRUE(popup->m_ProcressImage && popup->m_ProcressScroleText && popup->m_BoundsText && popup->m_Bounds &&
                    popup->m_DateGameWinPopupGift && popup->m_FlyHeartCtrl && popup->m_MapProcress &&
                    popup->m_MapProgress && popup->m_HandTip && popup->m_topMask && popup->m_Heart && popup->m_parent);
        DateGameWinPopupGift* gift = popup->m_DateGameWinPopupGift.Get();
        EXPECT_TRUE(gift && gift->m_Root && gift->m_StarRoot && gift->m_EndTrans && gift->m_middle001 &&
                    gift->m_middle002 && gift->m_GiftStarText && gift->m_Procress && gift->m_GiftBox &&
                    gift->m_GiftRoot);
        DateGameWinPopupHeartControl* hearts = popup->m_FlyHeartCtrl.Get();
        EXPECT_TRUE(hearts && hearts->m_HeartRoot && hearts->m_Target && hearts->m_TargetMiddle005 &&
                    hearts->m_TargetMiddle006 && hearts->m_GiftBoxImage);
        popup->StateModel = record;
        // The popup gets a plain pointer; the fixture keeps the ownership, so the cupid has to
        // stay alive as long as the popup is stepped.
        popup->cupidLevelControl = cupid.get();
        popup->ButtonClickSignal = clicks;
        if (gift) {
            // The record and the drawer must be set before SetSceneInit below, since the time gift
            // is drawn and saved before the first frame. The ids run on through the whole test, so
            // a second popup would get "gift_3" and "gift_4".
            gift->RecordStateModel = record;
            gift->drawGifts = [this](int count) {
                std::vector<std::string> ids;
                for (int n = 0; n < count; ++n)
                    ids.push_back("gift_" + std::to_string(++drawn));
                return ids;
            };
        }
        // Each close adds one entry, which lets a test tell a single report from a double one.
        popup->OnPopupClose = [this](bool replay) { reports.push_back(replay); };
        popup->TaskExp = taskExp;
        popup->AddListeners();
        popup->SetSceneInit(timeShare, secondsLeft);
        return popup;
    }
    // Goes through the shared signal instead of one button, so whatever listens on it hears the
    // key, the story dialogs included once they are given the same signal.
    void Click(const std::string& key)
    {
        Testing::FakeButton button(key);
        clicks->Dispatch(&button);
    }
    // An unset reference becomes a readable mismatch in the test output instead of a null access.
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    // Counts the stars that exist at this moment, so it rises as they are made and falls as they
    // are removed.
    static int Stars(const DateGameWinPopupGift& gift) { return gift.m_StarRoot->ChildCount(); }

    std::shared_ptr<GameRecordStateModel> record;
    std::unique_ptr<CupidLevelControl> cupid;
    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> clicks = std::make_shared<Quorvane::WeppUIButtonClickSignal>();
    std::vector<bool> reports;
    int drawn = 0;
};

TEST_F(WinPopupTest, TheBarStopsAtItsMaximumWhileTheCounterShowsTheMissionThenTheBonus)
{
    struct Case {
        int taskExp;
        std::vector<std::string> counters;
    };
    // With a bonus of 20 the counter goes to 100 and then 120; without one it must end at 100. The
    // bar has room for only 10 of these points in both cases.
    for (const Case& c : {Case{20, {"+0", "+100", "+120"}}, Case{0, {"+0", "+100"}}}) {
        SCOPED_TRACE(c.taskExp);
        SetTutorialDone(3);
        // Puts the starting point back for each round, so both begin at 90 of 100.
        record->SetCupidExp(90);
        DateGameWinPopup* popup = MakePopup(c.taskExp, 0.5f, 0);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->MissionCompleteExp(), 100);
        Step();
        EXPECT_EQ(popup->TargetExpValue(), 100) << "90 + 100 + bonus, capped";
        EXPECT_EQ(TextOf(popup->m_MapProcress->m_text), "90/100");
        EXPECT_FLOAT_EQ(popup->m_MapProcress->GetValue(), 0.9f);
        EXPECT_FALSE(popup->m_MapProgress->ActiveSelf());

        // Every counter and bar text the player sees, in order, without repeats.
        std::vector<std::string> counters, bars;
        float highest = 0;
        // Sampling each frame catches values that show only for a moment. A text is kept only when
        // it differs from the last one, which leaves the sequence of changes.
        for (int frame = 0; frame < 8 * 60; ++frame) {
            Step();
            const std::string counter = TextOf(popup->m_ProcressScroleText);
            if (counters.empty() || counters.back() != counter)
                counters.push_back(counter);
            const std::string bar = TextOf(popup->m_MapProcress->m_text);
            if (bars.empty() || bars.back() != bar)
                bars.push_back(bar);
            highest = std::max(highest, popup->m_MapProcress->GetValue());
        }
        // The values between the landmarks depend on the frame length, so only the landmarks are
        // required to appear.
        for (const std::string& shown : c.counters)
            EXPECT_NE(std::find(counters.begin(), counters.end(), shown), counters.end()) << shown;
        EXPECT_EQ(counters.back(), c.counters.back());
        // Compares the numbers after the plus sign. As plain text "+100" would sort before "+20"
        // and a correct count would look out of order.
        EXPECT_TRUE(std::is_sorted(counters.begin(), counters.end(), [](const std::string& a, const std::string& b) {
            return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
        }));
        EXPECT_EQ(bars.front(), "90/100");
        EXPECT_EQ(bars.back(), "100/100");
        EXPECT_FLOAT_EQ(highest, 1.0f) << "never past the level's maximum";
        EXPECT_EQ(popup->m_Bounds->ActiveSelf(), c.taskExp > 0);
        if (c.taskExp > 0) {
            EXPECT_EQ(TextOf(popup->m_BoundsText), "+20");
        }
        EXPECT_FALSE(popup->m_MapProgress->ActiveSelf()) << "slid away before the gift";
        EXPECT_EQ(record->CupidExp(), 90) << "the popup only shows the experience";
        // A frame runs after Destroy, before the next round builds its popup.
        Engine::Object::Destroy(popup->GetSceneObject());
        Step();
    }
}

TEST_F(WinPopupTest, TheTimeGiftIsSavedAtOnceAndItsStarsFlyIntoTheBox)
{
    SetTutorialDone(3);
    record->SetCurTimeCount(50);
    record->SetTimeBounsGiftIDs({"old_1", "old_2"});
    DateGameWinPopup* popup = MakePopup(20, 0.4f, 12.3f);
    ASSERT_NE(popup, nullptr);
    DateGameWinPopupGift& gift = *popup->m_DateGameWinPopupGift;
    GameRecordData saved;
    ASSERT_TRUE(m_db->LoadState(saved));
    EXPECT_EQ(saved.m_curBoxTime, 60) << "min(50 + ceil(12.3), 60), before any frame";
    EXPECT_EQ(saved.m_timeBounsGiftIds, (std::vector<std::string>{"gift_1", "gift_2"}));
    // The record already holds 60 here, but the label still shows the old count, because the stars
    // have yet to carry it up.
    EXPECT_EQ(TextOf(gift.m_GiftStarText), "50/60");
    EXPECT_FALSE(gift.m_Root->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(popup->m_ProcressImage->FillAmount(), 0.4f);

    // The bar is full and slid away about 5.2 s after the 0.5 s scale-in; then the stars fly.
    StepSeconds(5.8f);
    EXPECT_TRUE(gift.m_Root->GetSceneObject().ActiveSelf());
    EXPECT_EQ(gift.StarNumber(), 2);
    int mostStars = 0;
    // The shake is over quickly, so the test keeps the largest scale seen; starting from 1 means
    // only real growth can pass the 1.1 check.
    float boxLargest = 1;
    for (int frame = 0; frame < 2 * 60; ++frame) {
        Step();
        mostStars = std::max(mostStars, Stars(gift));
        boxLargest = std::max(boxLargest, gift.m_GiftBox->GetTransform().LocalScale().x);
    }
    // 12.3 s is worth two stars, and both must be in existence at the same time at some point.
    EXPECT_EQ(mostStars, 2);
    EXPECT_GT(boxLargest, 1.1f) << "the box shakes when a star arrives";
    EXPECT_EQ(TextOf(gift.m_GiftStarText), "60/60");
    EXPECT_FLOAT_EQ(gift.m_Procress->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(popup->m_ProcressImage->FillAmount(), 0.0f) << "the time bar drains with the stars";
    StepSeconds(3);
    EXPECT_EQ(Stars(gift), 0) << "stars go 2 s after they arrive";
    EXPECT_FALSE(gift.m_GiftRoot->ActiveSelf()) << "the box slides away outside the tutorial";
    EXPECT_FALSE(popup->m_HandTip->ActiveSelf());

    // Three ways of closing in a row must give one report. The value false says that no replay was
    // asked for, and the extra second leaves time for a late second report to turn up.
    Click(DateGamePopupBase::CloseKey);
    Click(DateGamePopupBase::CloseKey);
    popup->HandleBackButtonPress();
    StepSeconds(1);
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(WinPopupTest, TheFirstThreeWinsSetTheTutorialFlagsInOrder)
{
    struct Flags {
        bool first, second, third;
        bool operator==(const Flags&) const = default;
    };
    // The dialog manager is made and registered before the popups, on the same click signal, so
    // that the bubble of the third win has somewhere to open and can be clicked away.
    auto* dialogs = Quorvane::WeppLoad::Instantiate<WeppStoryDialogManager>(
        WeppStoryDialogManager::ResourcePath, nullptr, Quorvane::WeppLoad::TransStayOption::Non);
    ASSERT_NE(dialogs, nullptr);
    dialogs->mButtonClickSignal = clicks;
    dialogs->OnRegister();
    int closeAll = 0;
    // The listener writes to a local variable, so it has to be taken off before closeAll goes out
    // of scope.
    auto connection = Quorvane::WeppSignals::WeppCloseAllStoryDialog.AddListener([&closeAll] { ++closeAll; });
    record->SetCurTimeCount(10);
    const Flags expected[] = {{true, false, false}, {true, true, false}, {true, true, true}};
    // No flag is set by hand. The record starts with all three clear and each popup sets the next
    // one, so the rounds depend on each other and on their order.
    for (int win = 0; win < 3; ++win) {
        SCOPED_TRACE(win);
        DateGameWinPopup* popup = MakePopup(20, 0.5f, 30);
        ASSERT_NE(popup, nullptr);
        DateGameWinPopupGift& gift = *popup->m_DateGameWinPopupGift;
        // The third round is the first to start with two flags already set, which is what opens
        // the time gift: 10 + 30 = 40.
        const bool gifted = win == 2;
        EXPECT_EQ(record->CurTimeCount(), gifted ? 40 : 10) << "no time bonus in the first two wins";
        Step();
        // The fill image's parent is the whole time bar. In the first two wins it is hidden and
        // the heart stands in its place.
        SceneObject& timeBar = popup->m_ProcressImage->GetTransform().Parent()->GetSceneObject();
        EXPECT_EQ(timeBar.ActiveSelf(), gifted);
        EXPECT_EQ(popup->m_Heart->ActiveSelf(), !gifted);
        // A little longer than the 0.5 s scale-in, so the opening has finished when the flags are
        // read.
        StepSeconds(0.6f);
        const Flags now{record->IsFirstTaskComplete(), record->IsSecondTaskComplete(), record->IsThirdTaskComplete()};
        EXPECT_EQ(now, expected[win]) << "saved as the popup opens";
        // The mask that blocks the screen is up in the first and third win and already down in the
        // second.
        EXPECT_EQ(popup->m_topMask->ActiveSelf(), win != 1);

        StepSeconds(8);
        EXPECT_EQ(gift.m_Root->GetSceneObject().ActiveSelf(), gifted);
        EXPECT_EQ(popup->isOpePresentsTip, gifted) << "the cupid explains the gift in the third win";
        if (gifted) {
            EXPECT_TRUE(gift.m_GiftRoot->ActiveSelf()) << "the box stays to be explained";
            WeppStoryDialogItemControl* bubble = dialogs->CurrentDialog();
            ASSERT_NE(bubble, nullptr);
            EXPECT_EQ(TextOf(bubble->m_text), "Time left over fills this gift box. Fill it up for a present!");
            EXPECT_FLOAT_EQ(bubble->GetTransform().LocalPosition().y, 228);
            EXPECT_FALSE(popup->m_HandTip->ActiveSelf()) << "the hand waits for the explanation";
            EXPECT_TRUE(popup->m_topMask->ActiveSelf());
            // This click dismisses the explanation; only after it may the hand appear and the mask
            // go.
            Click(WeppStoryDialogManager::MaskButtonKey);
            StepSeconds(1);
        }
        EXPECT_TRUE(popup->m_HandTip->ActiveSelf());
        EXPECT_FALSE(popup->m_topMask->ActiveSelf());
        popup->OnUnRegister();
        // closeAll adds up over the rounds, so 0, 0, 1 means that only the popup which opened a
        // dialog asks for the dialogs to be closed.
        EXPECT_EQ(closeAll, gifted ? 1 : 0);
        Engine::Object::Destroy(popup->GetSceneObject());
        Step();
    }
    Quorvane::WeppSignals::WeppCloseAllStoryDialog.RemoveListener(connection);
}

TEST_F(WinPopupTest, TheHeartStreamUsesUpItsScoreAndEveryHeartGoesOnArrival)
{
    // A score of 100 goes down by 14 a heart: seven hearts leave 2 and the eighth takes it to -12.
    // A score of 3 has step 1 and needs three hearts.
    for (const auto& [score, hearts] : {std::pair{100, 8}, std::pair{3, 3}}) {
        SCOPED_TRACE(score);
        SetTutorialDone(3);
        DateGameWinPopup* popup = MakePopup(0, 0.5f, 0);
        ASSERT_NE(popup, nullptr);
        DateGameWinPopupHeartControl& control = *popup->m_FlyHeartCtrl;
        Engine::Transform& root = *control.m_HeartRoot;
        // The root may have children of its own from the template, so the counts below are
        // measured against this number.
        const int before = root.ChildCount();
        control.Init(score);
        int made = 0;
        int alive = before;
        // The popup's own stream starts 2.5 s in.
        for (int frame = 0; frame < 138; ++frame) {
            Step();
            // Only rises are added up. A heart that arrives lowers the child count, and the clamp
            // to zero keeps that from being subtracted.
            made += std::max(root.ChildCount() - alive, 0);
            alive = root.ChildCount();
        }
        EXPECT_EQ(made, hearts);
        // Tested as at or below zero because the last step can overshoot.
        EXPECT_EQ(control._Score <= 0, true);
        EXPECT_EQ(root.ChildCount(), before) << "each heart is gone once it arrived";
        Engine::Object::Destroy(popup->GetSceneObject());
        Step();
    }
}

} // namespace
