// The story dialog service over the shipped templates: one registered manager, pages closed by
// the bubble, the mask, the back key or the timer, the button-close report, replacing, hiding
// and cleaning dialogs, records that load nothing, and bubbles placed at a screen point.

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/scenes/BackButtonService.h"
#include "game/shell/WeppStoryDialogItemControl.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "studio/core/WeppLanguageSetting.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppSignals.h"
#include "tests/framework/scenes/CountingBackListener.h"
#include "tests/studio/core/FakeButton.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Game;

namespace {

// Adds no behaviour of its own. The fixture only needs a component other than the manager to start
// the dialog routines on, as a calling screen would.
class Host : public Engine::Component {};

// The ways a test can end a page; CloseBy turns each one into the input the game would receive.
enum class Close { Tap, Mask, Back, Timer };

// Holds what the tests share: a back service with one listener below the dialogs, a registered
// manager, a host for the routines and two callback counters. The counters add up over all dialogs
// a test shows through Show, so looping tests reset them for each case.
class WeppStoryDialogManagerTest : public Testing::EngineTest {
protected:
    // The counting listener joins the back service before any bubble exists, so its count shows
    // which presses got past the bubbles.
    void SetUp() override
    {
        EngineTest::SetUp();
        back = Engine::SceneObject::Create("Back")->AddComponent<Vostrel::BackButtonService>();
        back->AddListener(&below);
        manager = MakeManager();
        host = Engine::SceneObject::Create("Caller")->AddComponent<Host>();
    }

    // Loads the manager from its template and registers it by hand. The click signal goes in
    // before OnRegister, so registration already finds the one that CloseBy dispatches on. Returns
    // null when the template does not load, which the first test asserts against.
    WeppStoryDialogManager* MakeManager()
    {
        auto* made = Quorvane::WeppLoad::Instantiate<WeppStoryDialogManager>(
            WeppStoryDialogManager::ResourcePath, nullptr, Quorvane::WeppLoad::TransStayOption::Non);
        if (made) {
            made->mButtonClickSignal = clicks;
            made->OnRegister();
        }
        return made;
    }

    // A presenter dialog of `pages` pages that closes only when told to.
    StoryDialogData Dialog(int pages)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < pages; ++i)
            texts.push_back("page " + std::to_string(i + 1));
        // Without a timer and a tip, only the test moves the pages on. The button is enabled so
        // that a tap on the last page can be told from the other closes.
        StoryDialogData data = WeppStoryDialogDB::MissionLeft(StoryPerfabType::Left, texts);
        data->autoClose = false;
        data->tipEnable = false;
        data->buttonEnable = true;
        return data;
    }

    // Starts the dialog on the host and counts its two callbacks separately: the first for a close
    // by the button, the second for the end of the dialog. The handle tells whether the routine
    // has finished.
    Engine::RoutineHandle Show(StoryDialogData data)
    {
        return host->StartRoutine(manager->ShowDialog(
            std::move(data), [this]() { ++buttonCloses; }, [this]() { ++closes; }));
    }

    // Null before the first dialog and again once a dialog has finished or been hidden, so callers
    // check it or wait for a showing page first.
    WeppStoryDialogItemControl* Bubble() const { return manager->CurrentDialog(); }

    // Steps until the current bubble shows a page; false after `frames` frames without one.
    bool StepUntilShowing(int frames = 120)
    {
        // The check comes before the step, so a page that already shows costs no frame. The
        // default of 120 frames is two seconds at the 60 frames per second used by StepSeconds.
        for (int i = 0; i < frames; ++i) {
            if (Bubble() && Bubble()->IsDialogShowing())
                return true;
            Step();
        }
        return false;
    }

    // Gives an empty string both for an empty page and for no bubble at all, so a test that
    // expects an empty page has to wait for a showing bubble first.
    std::string PageText() const { return Bubble() && Bubble()->m_text ? Bubble()->m_text->GetText() : ""; }

    // The added half rounds to the nearest frame: 1.9 s is 114 frames, even if the float product
    // falls just short of it, where plain truncation would give 113.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // Ends the current page in the given way. Only the timer case steps frames, so after the
    // others a test can check the state the input left at once. A tap needs a current bubble, as
    // it is dereferenced unchecked.
    void CloseBy(Close how)
    {
        switch (how) {
        case Close::Tap:
            Bubble()->GetComponent<Engine::Button>()->Press();
            break;
        case Close::Mask: {
            // The manager listens to the click signal, so a fake button carrying the mask's key is
            // enough to stand for a press on the mask.
            Testing::FakeButton mask(WeppStoryDialogManager::MaskButtonKey);
            clicks->Dispatch(&mask);
            break;
        }
        case Close::Back:
            back->HandleBackPress();
            break;
        case Close::Timer:
            // 72 frames, just past the one-second timer the timer cases set. It must not run much
            // longer, since the caller then checks that the next page is not showing yet.
            Step(static_cast<int>(1.2f * 60));
            break;
        }
    }

    // Counts the bubbles under the item parent whether or not they are current, so one left behind
    // by a finished dialog is counted too.
    size_t BubbleCount() const
    {
        return manager->m_ItemParent->GetComponentsInChildren<WeppStoryDialogItemControl>(true).size();
    }

    // Shared with each manager that MakeManager creates, so a dispatch here reaches them as a
    // click in the game would.
    std::shared_ptr<Quorvane::WeppUIButtonClickSignal> clicks = std::make_shared<Quorvane::WeppUIButtonClickSignal>();
    Testing::CountingBackListener below;
    Vostrel::BackButtonService* back = nullptr;
    WeppStoryDialogManager* manager = nullptr;
    Host* host = nullptr;
    int buttonCloses = 0;
    int closes = 0;
};

TEST_F(WeppStoryDialogManagerTest, TheFirstManagerStaysTheServiceAndALaterOneDestroysItself)
{
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(WeppStoryDialogManager::Instance(), manager);
    EXPECT_FALSE(manager->isUseMask());
    EXPECT_NE(manager->GetCanvas(), nullptr);

    // Held through a Ref, which turns false once its object is destroyed; a raw pointer could not
    // be tested after the step.
    Engine::Ref<WeppStoryDialogManager> second(MakeManager());
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(WeppStoryDialogManager::Instance(), manager);
}

// Each entry in `pages` closes one page. The button callback is expected once at most, and only
// when the last page is tapped with the button enabled: two taps give 1, not 2, and a mask close
// followed by two taps still gives 1.
TEST_F(WeppStoryDialogManagerTest, PagesAdvanceByEveryCloseAndOnlyTheButtonReportsAButtonClose)
{
    struct Case {
        const char* label;
        std::vector<Close> pages;
        bool buttonEnable;
        int buttonCloses;
    };
    const Case cases[] = {
        {"tap", {Close::Tap, Close::Tap}, true, 1},
        {"mask", {Close::Mask, Close::Mask}, true, 0},
        {"back key", {Close::Back, Close::Back}, true, 0},
        {"timer", {Close::Timer, Close::Timer}, true, 0},
        {"mask, then taps", {Close::Mask, Close::Tap, Close::Tap}, true, 1},
        {"tap without a button", {Close::Tap, Close::Tap}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one fixture, so the counts of the case before must not carry over.
        buttonCloses = closes = 0;
        int pageCloses = 0;
        StoryDialogData data = Dialog(static_cast<int>(c.pages.size()));
        data->buttonEnable = c.buttonEnable;
        // The page action runs once for every page closed in any way, so the mask and timer cases
        // expect it as often as the taps do.
        data->m_buttonClickAction = [&pageCloses]() { ++pageCloses; };
        if (c.pages.front() == Close::Timer) {
            data->autoClose = true;
            data->autoCloseTime = 1;
        }
        const Engine::RoutineHandle shown = Show(data);
        // No frame has been stepped yet: the mask has to be up as soon as the routine starts,
        // before the bubble has slid in.
        EXPECT_TRUE(manager->isUseMask());
        for (size_t page = 0; page < c.pages.size(); ++page) {
            ASSERT_TRUE(StepUntilShowing());
            EXPECT_EQ(PageText(), "page " + std::to_string(page + 1));
            CloseBy(c.pages[page]);
            // Checked without a further step, so the page must stop showing in the same call that
            // closed it. The bubble may be gone by now, hence the null test.
            EXPECT_FALSE(Bubble() && Bubble()->IsDialogShowing());
        }
        // Gives the last bubble time to leave and the routine time to end before the totals are
        // read.
        Step(60);
        EXPECT_TRUE(shown.IsDone());
        EXPECT_EQ(pageCloses, static_cast<int>(c.pages.size()));
        EXPECT_EQ(buttonCloses, c.buttonCloses);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(manager->isUseMask());
        EXPECT_EQ(manager->CurrentDialog(), nullptr);
        EXPECT_EQ(below.presses, 0) << "the bubble takes the back key while it listens";
    }
    // The count below is not reset between the cases, so it is still 0 here and a single press
    // brings it to 1.
    back->HandleBackPress();
    EXPECT_EQ(below.presses, 1) << "finished bubbles no longer listen";
}

// With both switches off the bubble still listens, so the back key neither closes the page nor
// reaches the listener below, and a tap remains the way out.
TEST_F(WeppStoryDialogManagerTest, MaskAndBackKeyCanBeTurnedOffWhileTheBubbleStillCloses)
{
    StoryDialogData data = Dialog(1);
    data->canClickMaskClose = false;
    data->BackEventResponse = false;
    Show(data);
    ASSERT_TRUE(StepUntilShowing());
    CloseBy(Close::Mask);
    CloseBy(Close::Back);
    // Half a second for any close the two inputs might have started to become visible.
    Step(30);
    EXPECT_TRUE(Bubble()->IsDialogShowing());
    EXPECT_EQ(below.presses, 0) << "the key is swallowed";
    CloseBy(Close::Tap);
    Step(60);
    EXPECT_EQ(buttonCloses, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(WeppStoryDialogManagerTest, HideDialogClosesASlidingBubbleWithoutEitherCallback)
{
    const Engine::RoutineHandle shown = Show(Dialog(2));
    Step(5); // still sliding in
    ASSERT_NE(Bubble(), nullptr);
    // The Ref follows this one bubble, while Bubble() moves on to null as soon as the dialog is
    // dropped.
    const Engine::Ref<WeppStoryDialogItemControl> bubble(Bubble());
    manager->HideDialog();
    Step(10);
    EXPECT_TRUE(bubble) << "the text block shrinks first";
    Step(20);
    EXPECT_FALSE(bubble);
    EXPECT_EQ(manager->CurrentDialog(), nullptr);
    EXPECT_FALSE(manager->isUseMask());
    // Long enough for the second page to slide in or a late callback to run if the dialog's
    // routine had outlived the hiding.
    Step(120);
    EXPECT_EQ(buttonCloses, 0);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(BubbleCount(), 0u);
    (void)shown;
}

// The right-hand preset closes each page by itself 5 s after it shows, with the tip after 2 s. A
// last page closed by its timer reports only the close, even with a button; each page runs a
// timer of its own, so a page closed early leaves no timer to cut the next one short.
TEST_F(WeppStoryDialogManagerTest, AGeneralRightPageClosesByItsFiveSecondTimerAndReportsOnlyTheClose)
{
    for (const int pages : {1, 2}) {
        SCOPED_TRACE(testing::Message() << pages << " pages");
        buttonCloses = closes = 0;
        std::vector<std::string> texts(static_cast<size_t>(pages), "words");
        StoryDialogData data = WeppStoryDialogDB::GeneralRight("StoryCaptain", texts);
        data->buttonEnable = true;
        const Engine::RoutineHandle shown = Show(data);
        ASSERT_TRUE(StepUntilShowing());
        // Page one is tapped one second into its five. Had its timer lived on, it would fire four
        // seconds later at most, before the 4.9 s check on page two.
        if (pages == 2) {
            StepSeconds(1);
            CloseBy(Close::Tap);
            ASSERT_TRUE(StepUntilShowing());
        }
        // Fetched only now, so in the two-page run the checks look at the page whose timer is
        // being measured.
        WeppStoryDialogItemControl* bubble = Bubble();
        Engine::SceneObject* tip = bubble->m_Tip.Get();
        // The checks bracket both times: the tip is off at 1.9 s and on at 2.1 s, the page shows
        // at 4.9 s (294 frames) and is closed at 5.1 s (306 frames).
        StepSeconds(1.9f);
        EXPECT_FALSE(tip->ActiveSelf());
        StepSeconds(0.2f);
        EXPECT_TRUE(tip->ActiveSelf());
        // The tip belongs 50 to the right of the bubble's button and 25 below it.
        const Engine::Vector3 beside = bubble->button()->GetTransform().LocalPosition() + Engine::Vector3{50, -25, 0};
        EXPECT_NEAR(tip->GetTransform().LocalPosition().x, beside.x, 1e-4f);
        EXPECT_NEAR(tip->GetTransform().LocalPosition().y, beside.y, 1e-4f);
        StepSeconds(2.8f);
        EXPECT_TRUE(bubble->IsDialogShowing()) << "4.9 s after the page showed";
        StepSeconds(0.2f);
        EXPECT_FALSE(bubble->IsDialogShowing());
        EXPECT_FALSE(tip->ActiveSelf());
        StepSeconds(1);
        EXPECT_TRUE(shown.IsDone());
        EXPECT_EQ(closes, 1);
        // Holds for two pages as well: the tap closed page one, which is not the last, and the
        // last page went by its timer.
        EXPECT_EQ(buttonCloses, 0);
    }
}

// The back key reaches the screens below only while no bubble listens; a bubble that listens but
// does not answer it keeps its page and still takes the key.
TEST_F(WeppStoryDialogManagerTest, TheBackKeyClosesTheListeningPageOrIsSwallowedOrPassesBelow)
{
    // `below` is the number of presses expected to pass the bubble. In the last row the answer
    // flag is on but has no effect, because a bubble that does not listen never gets the key.
    struct Case {
        const char* label;
        bool backEvent;
        bool response;
        bool closes;
        int below;
    };
    const Case cases[] = {
        {"listens and answers", true, true, true, 0},
        {"listens without answering", true, false, false, 0},
        {"does not listen", false, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        below.presses = 0;
        StoryDialogData data = Dialog(1);
        data->backEvent = c.backEvent;
        data->BackEventResponse = c.response;
        Show(data);
        ASSERT_TRUE(StepUntilShowing());
        CloseBy(Close::Back);
        EXPECT_EQ(Bubble()->IsDialogShowing(), !c.closes);
        EXPECT_EQ(below.presses, c.below);
        // A page the key left open is tapped away, so the next case starts without a dialog.
        if (!c.closes)
            CloseBy(Close::Tap);
        StepSeconds(1);
        EXPECT_EQ(manager->CurrentDialog(), nullptr);
    }
}

// The kiss scene's first-time line: the presenter on the right, no mask and no timer; it waits
// for a tap on the bubble, and the mask, hidden, stays so. Its key is in the shipped table.
TEST_F(WeppStoryDialogManagerTest, APresenterLineWithoutMaskOrTimerWaitsForATap)
{
    using Quorvane::Localization::WeppLocalization;
    WeppLocalization::Reset();
    // Reads the shipped table straight from the assets folder, so the test depends on the real
    // wording behind the key.
    WeppLocalization::SetLoadFunction([](const std::string&) {
        std::ifstream in(Testing::AssetsDir() / "Resources" / "GameLocalization.csv", std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    });
    StoryDialogData data = WeppStoryDialogDB::IntroDJData(StoryPerfabType::Right, {"txt_story_1_13_cupid"});
    data->itemRootPosition = {352, 556, 0};
    data->autoClose = false;
    data->hasMask = false;
    data->tipEnable = false;
    data->canClickDialogClose = true;
    Show(data);
    EXPECT_FALSE(manager->isUseMask());
    ASSERT_TRUE(StepUntilShowing());
    // The record carries only the key; seeing the table's sentence shows that the page looks its
    // text up before showing it.
    EXPECT_THAT(PageText(), ::testing::StartsWith("Practice makes perfect"));
    EXPECT_EQ(Bubble()->m_Close->GetTransform().LocalScale().x, 1.0f);
    StepSeconds(20);
    EXPECT_TRUE(Bubble()->IsDialogShowing());
    EXPECT_FALSE(Bubble()->m_Tip->ActiveSelf());
    CloseBy(Close::Tap);
    StepSeconds(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(buttonCloses, 0);
    // Removes the load function again so that later tests do not read through it.
    WeppLocalization::Reset();
}

// Hiding a page that shows closes it once: the page action runs, neither callback does.
TEST_F(WeppStoryDialogManagerTest, HideDialogOnAShowingPageRunsThePageActionOnly)
{
    int pageCloses = 0;
    StoryDialogData data = Dialog(2);
    data->m_buttonClickAction = [&pageCloses]() { ++pageCloses; };
    Show(data);
    ASSERT_TRUE(StepUntilShowing());
    manager->HideDialog();
    // Two seconds is enough for page two to appear. It must not: the page action would otherwise
    // run for a second page or a bubble would remain.
    StepSeconds(2);
    EXPECT_EQ(pageCloses, 1);
    EXPECT_EQ(buttonCloses + closes, 0);
    EXPECT_EQ(BubbleCount(), 0u);
    EXPECT_FALSE(manager->isUseMask());
}

// A dialog shown while an earlier one is being hidden is the new current dialog: the hiding
// ends with the bubble it began on and leaves the new one, its mask and its callbacks alone.
TEST_F(WeppStoryDialogManagerTest, ADialogShownWhileAnotherHidesStaysUp)
{
    Show(Dialog(1));
    ASSERT_TRUE(StepUntilShowing());
    const Engine::Ref<WeppStoryDialogItemControl> hidden(Bubble());
    manager->HideDialog();
    // Five frames fall in the middle of the hiding, which by the earlier test takes more than ten,
    // so the new dialog starts while the old bubble is still shrinking.
    Step(5);
    Show(Dialog(1));
    Step();
    EXPECT_FALSE(hidden);
    const Engine::Ref<WeppStoryDialogItemControl> shown(Bubble());
    ASSERT_TRUE(StepUntilShowing());
    // Outlasts what is left of the first hiding; if that ended on whatever dialog is current, the
    // new bubble would be gone by now.
    StepSeconds(1);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Bubble() && Bubble()->IsDialogShowing());
    EXPECT_TRUE(manager->isUseMask());
    CloseBy(Close::Mask);
    StepSeconds(1);
    // The one close comes from the second dialog, since hiding the first ran no callback.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(manager->isUseMask());
}

// A page too tall for the text background grows it to the text plus 40; the font size follows
// the player's language.
TEST_F(WeppStoryDialogManagerTest, ALongPageGrowsItsBackgroundAndTheFontFollowsTheLanguage)
{
    std::string longText;
    for (int i = 0; i < 80; ++i)
        longText += "words ";
    struct Case {
        Game::WeppLanguage language;
        std::string text;
        int fontSize;
        bool grows;
    };
    const Case cases[] = {
        {Game::WeppLanguage::English, "short", 33, false},
        {Game::WeppLanguage::English, longText, 33, true},
        {Game::WeppLanguage::French, longText, 28, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.size() << " characters, font " << c.fontSize);
        // Set before the bubble is made, so the whole bubble is built under the case's language.
        Quorvane::WeppLanguageSetting::SetLanguage(c.language);
        Show(WeppStoryDialogDB::IntroDJData(StoryPerfabType::Right, {c.text}));
        ASSERT_TRUE(StepUntilShowing());
        Engine::Text* text = Bubble()->m_text.Get();
        EXPECT_EQ(text->FontSize(), c.fontSize);
        const float height = Bubble()->m_ImageTxtBg->SizeDelta().y;
        // The background is 180 high and keeps 40 free around the text, so it grows once the text
        // needs more than 140. A text 200 high gives a background of 240, while one of 140 or less
        // leaves it at 180.
        EXPECT_EQ(text->PreferredHeight() > 180 - 40, c.grows);
        EXPECT_FLOAT_EQ(height, c.grows ? text->PreferredHeight() + 40 : 180);
        CloseBy(Close::Tap);
        StepSeconds(1);
    }
    // The language is kept outside the fixture, so it is put back for the tests that follow.
    Quorvane::WeppLanguageSetting::Reset();
}

TEST_F(WeppStoryDialogManagerTest, ANewDialogReplacesTheShownOneAtOnceAndKeepsItsOwnMaskAndCallbacks)
{
    Show(Dialog(1));
    ASSERT_TRUE(StepUntilShowing());
    const Engine::Ref<WeppStoryDialogItemControl> first(Bubble());

    // The second dialog gets its own counter, which leaves the fixture's two to show whether the
    // replaced dialog still calls back.
    int secondCloses = 0;
    StoryDialogData next = Dialog(1);
    next->ItemPerfabPath = "StoryDialogDJRight";
    // The button callback is left empty although the button is enabled, so the tap further down
    // also checks that a dialog can do without one.
    host->StartRoutine(manager->ShowDialog(next, {}, [&secondCloses]() { ++secondCloses; }));
    Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(StepUntilShowing());
    EXPECT_TRUE(manager->isUseMask()) << "the replaced dialog's routine leaves the new one alone";
    CloseBy(Close::Tap);
    Step(60);
    EXPECT_EQ(buttonCloses + closes, 0);
    EXPECT_EQ(secondCloses, 1);
    EXPECT_FALSE(manager->isUseMask());
}

// A dialog without a mask that replaces one with a mask takes the mask away with the old bubble.
TEST_F(WeppStoryDialogManagerTest, ADialogWithoutAMaskReplacingOneWithAMaskHidesIt)
{
    Show(Dialog(1));
    ASSERT_TRUE(StepUntilShowing());
    ASSERT_TRUE(manager->isUseMask());
    StoryDialogData bare = Dialog(1);
    bare->hasMask = false;
    Show(bare);
    // Checked before any step: the old mask goes in the same call that shows the new dialog. The
    // check after the bubble has come in makes sure nothing brings it back.
    EXPECT_FALSE(manager->isUseMask());
    ASSERT_TRUE(StepUntilShowing());
    EXPECT_FALSE(manager->isUseMask());
}

TEST_F(WeppStoryDialogManagerTest, CloseAllRemovesEveryBubbleIncludingFinishedOnes)
{
    StoryDialogData done = Dialog(1);
    done->autoClose = true;
    done->autoCloseTime = 0.5f;
    Show(done);
    // Three seconds cover sliding in, the half-second timer and leaving again.
    Step(3 * 60);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(BubbleCount(), 1u) << "a finished bubble waits off-screen";

    Show(Dialog(1));
    ASSERT_TRUE(StepUntilShowing());
    // Sent through the global signal, not to the manager directly, so this also covers the
    // manager's subscription to it.
    Quorvane::WeppSignals::WeppCloseAllStoryDialog.Dispatch();
    Step();
    EXPECT_EQ(BubbleCount(), 0u);
    EXPECT_FALSE(manager->isUseMask());
    Step(120);
    // Still the one close of the first dialog: the second was removed without reporting.
    EXPECT_EQ(closes, 1);
    // A dialog that is cleaned away must take its mask listener along, or a later mask press would
    // reach a bubble that no longer exists.
    EXPECT_EQ(manager->MaskClose().ListenerCount(), 0u);
}

TEST_F(WeppStoryDialogManagerTest, ARecordWithoutALoadableTemplateShowsNothing)
{
    StoryDialogData missing = Dialog(1);
    missing->ItemPerfabPath = "NoSuchStoryBubble";
    // The first record is left just as constructed, the second names a template that does not
    // exist. For both the routine ends within a frame, with no mask and no callback, and the
    // failure is logged.
    for (const StoryDialogData& data : {std::make_shared<WeppStoryDialogDataModel>(), missing}) {
        const Engine::RoutineHandle shown = Show(data);
        Step();
        EXPECT_TRUE(shown.IsDone());
        EXPECT_EQ(BubbleCount(), 0u);
        EXPECT_FALSE(manager->isUseMask());
    }
    EXPECT_EQ(buttonCloses + closes, 0);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "nothing shows"));
}

// A record with a template but without texts, whether it keeps its one empty page or was given
// none at all, shows one empty page that waits for a close like any other.
TEST_F(WeppStoryDialogManagerTest, ARecordWithoutTextsShowsOneEmptyPageThatWaits)
{
    StoryDialogData fresh = std::make_shared<WeppStoryDialogDataModel>();
    fresh->ItemPerfabPath = "StoryDialogLeft";
    fresh->buttonEnable = true;
    StoryDialogData none = Dialog(1);
    none->contentTexts.clear();
    for (const StoryDialogData& data : {fresh, none}) {
        SCOPED_TRACE(data->contentTexts.size());
        buttonCloses = closes = 0;
        Show(data);
        ASSERT_TRUE(StepUntilShowing());
        EXPECT_EQ(PageText(), "");
        StepSeconds(10);
        EXPECT_TRUE(Bubble()->IsDialogShowing());
        EXPECT_EQ(closes, 0);
        // The only page is also the last, so this one tap brings both callbacks.
        CloseBy(Close::Tap);
        StepSeconds(1);
        EXPECT_EQ(buttonCloses, 1);
        EXPECT_EQ(closes, 1);
    }
}

// The first speaker has two pages and the second one, so the turns run page 1, reply, page 2, and
// the second speaker's missing page is passed over.
TEST_F(WeppStoryDialogManagerTest, AChatDialogAlternatesTheSpeakersAndSkipsAPageASpeakerLacks)
{
    for (const bool withAction : {false, true}) {
        SCOPED_TRACE(withAction ? "with page action" : "plain");
        StoryDialogData first = Dialog(2);
        StoryDialogData second = Dialog(1);
        second->ItemPerfabPath = "StoryDialogDJRight";
        second->contentTexts = {"reply"};
        std::vector<int> actions;
        auto action = [&actions, first](int index, StoryDialogData data, WeppStoryDialogItemControl* bubble) {
            // Packs a call into one number: the page index times ten, plus 1 or 2 for the speaker,
            // plus 100 if no bubble came with it. The speaker is known by comparing record
            // pointers, so 11 is the first speaker's second page.
            actions.push_back(index * 10 + (data == first ? 1 : 2) + (bubble ? 0 : 100));
        };
        const Engine::RoutineHandle chat = host->StartRoutine(
            withAction ? manager->ShowChatDialog(first, second, action) : manager->ShowChatDialog(first, second));
        EXPECT_TRUE(manager->isUseMask());
        std::vector<std::string> seen;
        for (int frame = 0; frame < 600 && !chat.IsDone(); ++frame) {
            // Looks through all bubbles under the parent, since two speakers take part. Each page
            // is closed in the frame it is found showing, so its text is recorded once.
            for (auto* bubble : manager->m_ItemParent->GetComponentsInChildren<WeppStoryDialogItemControl>(true))
                if (bubble->IsDialogShowing()) {
                    seen.push_back(bubble->m_text->GetText());
                    bubble->OnButtonClick();
                }
            Step();
        }
        // One more frame, so that bubbles destroyed as the chat ended are really gone before they
        // are counted.
        Step();
        EXPECT_TRUE(chat.IsDone());
        EXPECT_THAT(seen, ::testing::ElementsAre("page 1", "reply", "page 2"));
        if (withAction) {
            // The 12 is the second speaker's turn at index 1: the action runs for it too, although
            // there is no page to show.
            EXPECT_THAT(actions, ::testing::ElementsAre(1, 2, 11, 12));
        }
        EXPECT_EQ(BubbleCount(), 0u);
        EXPECT_FALSE(manager->isUseMask());
    }
}

// The shipped layer is drawn by its camera and reached through it; a layer drawn over the screen
// lies in its pixels. Either way the bubble rests at the screen point plus the offset.
TEST_F(WeppStoryDialogManagerTest, ADateDialogRestsAtTheScreenPointPlusTheOffset)
{
    auto* camera = manager->GetComponentInChildren<Engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    Engine::Canvas* canvas = manager->GetCanvas();
    EXPECT_EQ(canvas->EffectiveMode(), Engine::RenderMode::ScreenSpaceCamera);
    for (const bool byCamera : {true, false}) {
        SCOPED_TRACE(byCamera ? "drawn by its camera" : "drawn over the screen");
        if (!byCamera)
            canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
        const Engine::Vector3 screen{500, 300, 0};
        StoryDialogData data = Dialog(1);
        data->itemRootPosition = screen;
        Step(); // the dialog layer fits the screen
        host->StartRoutine(manager->ShowDateDialog(data, {10, 20, 0}));
        ASSERT_TRUE(StepUntilShowing());
        const Engine::Vector3 rest = Bubble()->GetTransform().LocalPosition();
        // The manager was given this same record, so its position is read again after showing; the
        // local `screen` keeps the point that was asked for.
        EXPECT_NEAR(rest.x, data->itemRootPosition.x, 0.01f);
        EXPECT_NEAR(rest.y, data->itemRootPosition.y, 0.01f);

        Engine::Transform* layer = Bubble()->GetTransform().Parent();
        // Goes the way back: take the offset off in the layer's space, go to world space and from
        // there to the screen. Without the camera the world point already is a pixel position.
        const Engine::Vector3 world = layer->TransformPoint(rest - Engine::Vector3{10, 20, 0});
        const Engine::Vector3 back = byCamera ? camera->WorldToScreenPoint(world) : world;
        EXPECT_NEAR(back.x, screen.x, 0.5f);
        EXPECT_NEAR(back.y, screen.y, 0.5f);
        CloseBy(Close::Tap);
        StepSeconds(1);
    }
}

// A bubble asked to rest near an edge of the dialog layer is moved in until it and the presenter
// beside it lie inside the layer; one asked to rest well inside keeps its point.
TEST_F(WeppStoryDialogManagerTest, ABubbleRestsInsideTheDialogLayer)
{
    Step(); // the dialog layer fits the screen
    // The one point with room on every side. The others lie past the left, the right, the bottom
    // and the top right.
    const Engine::Vector2 inside{28.5f, 252.4f};
    for (const Engine::Vector2 asked : {Engine::Vector2{-420, 252.4f}, inside, Engine::Vector2{700, 252.4f},
                                        Engine::Vector2{28.5f, -940}, Engine::Vector2{700, 930}}) {
        SCOPED_TRACE(testing::Message() << asked.x << ", " << asked.y);
        StoryDialogData data = Dialog(1);
        data->itemRootPosition = {asked.x, asked.y, 0};
        Show(data);
        ASSERT_TRUE(StepUntilShowing());
        Engine::Transform& bubble = Bubble()->GetTransform();
        // Three of the points share this height. Two of them are moved sideways only, so their
        // height must come out unchanged.
        if (asked.y == inside.y) {
            EXPECT_NEAR(bubble.LocalPosition().y, inside.y, 0.01f);
        }
        if (asked.x == inside.x && asked.y == inside.y) {
            EXPECT_NEAR(bubble.LocalPosition().x, inside.x, 0.01f);
        }

        Engine::Vector3 corners[4];
        bubble.Parent()->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        // Corner 0 is the bottom left and corner 2 the top right. The edges are copied out because
        // the array is filled again for each part.
        const float left = corners[0].x, right = corners[2].x, bottom = corners[0].y, top = corners[2].y;
        // The bubble's own rectangle and those of its active direct children, which include the
        // presenter; hidden children may lie outside.
        std::vector<Engine::RectTransform*> parts{bubble.GetSceneObject().GetComponent<Engine::RectTransform>()};
        for (int i = 0; i < bubble.ChildCount(); ++i)
            if (bubble.GetChild(i)->GetSceneObject().ActiveSelf())
                parts.push_back(bubble.GetChild(i)->GetSceneObject().GetComponent<Engine::RectTransform>());
        for (Engine::RectTransform* part : parts) {
            ASSERT_NE(part, nullptr);
            SCOPED_TRACE(part->GetSceneObject()->Name());
            part->GetWorldCorners(corners);
            // Taking the smaller and larger of the two corners keeps the check right for a part
            // that is mirrored, whose corner 0 lies on the right.
            EXPECT_GE(std::min(corners[0].x, corners[2].x), left - 0.01f);
            EXPECT_LE(std::max(corners[0].x, corners[2].x), right + 0.01f);
            EXPECT_GE(std::min(corners[0].y, corners[2].y), bottom - 0.01f);
            EXPECT_LE(std::max(corners[0].y, corners[2].y), top + 0.01f);
        }
        Bubble()->GetComponent<Engine::Button>()->Press();
        Step(60);
    }
}

} // namespace
