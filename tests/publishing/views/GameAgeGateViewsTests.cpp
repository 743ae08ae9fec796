// The shipped age popup: the endless wheel, its arrows, taps and drags, OK, skip and the back
// key; the underlined skip link and the privacy-settings button.

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "publishing/sdk/QvPServices.h"
#include "publishing/views/GameAgeGateViews.h"
#include "tests/publishing/views/AgeGateFixture.h"
#include "tests/support/TestPaths.h"

#include <gmock/gmock.h>

#include <cmath>

using Platform::Native::VoveSdk;
using Vostrel::Publishing::GameAgeGateDragView;
using Vostrel::Publishing::GameAgeGateManagerView;

namespace {

// Loads the popup from its prefab, so the tests depend on the names, rows and buttons laid out
// there. Each test starts with the wheel at rest; the record, the service and the SDK double come
// from the base fixture.
class AgeGatePopupTest : public Testing::AgeGateTest {
protected:
    void SetUp() override
    {
        AgeGateTest::SetUp();
        auto templ = Engine::Resources::LoadFile<Engine::TemplateAsset>(Testing::AssetsDir() / "Resources" /
                                                                        "GameAgeGatePopup.prefab");
        Engine::SceneObject* made = Engine::Instantiate(templ, nullptr);
        // A failed ASSERT in SetUp makes the test framework skip the test body, so the tests can
        // use popup without checking it.
        ASSERT_NE(made, nullptr);
        popup = made->GetComponent<GameAgeGateManagerView>();
        ASSERT_NE(popup, nullptr);
        // The popup needs a frame to start up before its scrolling can be waited for.
        Step();
        Settle();
    }
    // Stops after 600 frames, so a wheel that never comes to rest fails the checks that follow
    // instead of hanging the run.
    void Settle()
    {
        for (int i = 0; i < 600 && popup->IsScrolling(); ++i)
            Step();
    }
    static std::string TextOf(Engine::SceneObject* row)
    {
        return row->GetComponentInChildren<Engine::Text>()->GetText();
    }
    // The blank row has age -1, the "80+" row 81.
    static int AgeOf(Engine::SceneObject* row) { return row->GetComponent<GameAgeGateDragView>()->targetAge; }
    // Rows are placed around y = 0, so the centred one has the smallest distance from it. On a tie
    // the earlier row wins, and without rows the result is null.
    Engine::SceneObject* Centred()
    {
        Engine::SceneObject* nearest = nullptr;
        for (const auto& row : popup->Rows())
            if (!nearest ||
                std::fabs(row->GetTransform().LocalPosition().y) < std::fabs(nearest->GetTransform().LocalPosition().y))
                nearest = row.Get();
        return nearest;
    }
    // Waits for the wheel to stop after the press. To test presses that arrive while it still
    // turns, call the popup directly.
    void Press(const std::string& key)
    {
        popup->OnButtonClickWithButtonName(key);
        Settle();
    }
    // A call without arguments is kept as an empty entry, so the number of calls stays right.
    std::vector<std::string> SetAgeCalls()
    {
        std::vector<std::string> ages;
        for (const auto& call : VoveSdk::CallsOf("getPrivacySettings", "setAge"))
            ages.push_back(call.args.empty() ? "" : call.args[0]);
        return ages;
    }
    // Sends begin, moves and end within one frame, as no step is made between them. From 900 to
    // 1050 in 5 moves the finger is at 930, 960 and so on, with a delta of 30 each time.
    void Drag(Engine::SceneObject* on, float fromY, float toY, int moves)
    {
        auto* view = on->GetComponent<GameAgeGateDragView>();
        Engine::PointerEventData data;
        data.position = {540, fromY};
        view->OnBeginDrag(data);
        for (int i = 1; i <= moves; ++i) {
            const float y = fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(moves);
            // The delta needs the previous position, so it is taken before the position is
            // overwritten.
            data.delta = {0, y - data.position.y};
            data.position = {540, y};
            view->OnDrag(data);
        }
        view->OnEndDrag(data);
        Settle();
    }

    GameAgeGateManagerView* popup = nullptr;
};

TEST_F(AgeGatePopupTest, TheWheelHoldsABlankRowOneTo80And80PlusAndStartsBlank)
{
    const auto& rows = popup->Rows();
    // One blank row, 80 ages and "80+". The blank row sits at index 0, so from 1 to 80 the index
    // equals the age.
    ASSERT_EQ(rows.size(), 82u);
    EXPECT_EQ(TextOf(rows[0].Get()), "--");
    EXPECT_EQ(AgeOf(rows[0].Get()), -1);
    for (int age = 1; age <= 80; ++age) {
        EXPECT_EQ(TextOf(rows[static_cast<size_t>(age)].Get()), std::to_string(age));
        EXPECT_EQ(AgeOf(rows[static_cast<size_t>(age)].Get()), age);
    }
    EXPECT_EQ(TextOf(rows[81].Get()), "80+");
    EXPECT_EQ(AgeOf(rows[81].Get()), 81);
    EXPECT_EQ(rows[5]->Name(), "AgeItem_5");
    EXPECT_EQ(popup->CurAge(), -1);
    EXPECT_EQ(Centred(), rows[0].Get());
    // This object lies over OK; while it is active the button is blocked.
    EXPECT_TRUE(popup->disableOkButton->ActiveSelf()) << "OK is covered on the blank row";
    // Endless: the last row sits just above the blank one (the wrap is one unit longer).
    EXPECT_FLOAT_EQ(rows[81]->GetTransform().LocalPosition().y, 61);
}

TEST_F(AgeGatePopupTest, ArrowsStepOneRowEachWayAndWrapAndOkStoresTheCentredAge)
{
    Press("AgeGateDown");
    EXPECT_EQ(popup->CurAge(), 1);
    EXPECT_FALSE(popup->disableOkButton->ActiveSelf());
    Press("AgeGateDown");
    EXPECT_EQ(popup->CurAge(), 2);
    // Three steps up from 2 pass 1 and the blank row and wrap round to the last row.
    Press("AgeGateUp");
    Press("AgeGateUp");
    Press("AgeGateUp");
    EXPECT_EQ(popup->CurAge(), 81) << "above the blank row comes 80+";
    EXPECT_EQ(TextOf(Centred()), "80+");
    Press("AgeGateOK");
    // "80+" is stored as 81. at() throws when the key is missing, which fails the test too.
    EXPECT_EQ(record->values.at("GameAgeGateAgeKey"), 81);
    // Also proves that scrolling past other ages sent nothing to the SDK: the only call comes from
    // OK.
    EXPECT_THAT(SetAgeCalls(), testing::ElementsAre("81"));
}

TEST_F(AgeGatePopupTest, SkipStores11InTheSdkAndTheRecordAndKeepsSignInOff)
{
    // Skip works from the blank row, where OK does not, and stores a fixed age below 13, so
    // sign-in stays off.
    Press("age_skip");
    EXPECT_EQ(record->values.at("GameAgeGateAgeKey"), 11);
    EXPECT_THAT(SetAgeCalls(), testing::ElementsAre("11"));
    EXPECT_FALSE(Service().IsGcGpgsAllowed());
}

TEST_F(AgeGatePopupTest, OkWaitsWhileTheBlankRowIsCentred)
{
    Press("AgeGateOK");
    EXPECT_FALSE(record->values.contains("GameAgeGateAgeKey"));
    EXPECT_TRUE(SetAgeCalls().empty());
}

// The two halves share one popup: the back key on the blank row asks to quit and stores nothing,
// yet the wheel goes on working afterwards.
TEST_F(AgeGatePopupTest, BelowThirteenTheBackKeyQuitsElseItTakesTheAge)
{
    EXPECT_FALSE(popup->OnBackButtonPress()) << "the blank row";
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    EXPECT_FALSE(record->values.contains("GameAgeGateAgeKey"));

    // No Settle between the presses: each one must add a row to the target of a scroll still under
    // way, not start again from where the wheel happens to be.
    for (int i = 0; i < 13; ++i)
        popup->OnButtonClickWithButtonName("AgeGateDown");
    Settle();
    ASSERT_EQ(popup->CurAge(), 13) << "presses add up";
    // 13 is the lowest age the back key accepts, so this is the boundary case.
    EXPECT_TRUE(popup->OnBackButtonPress());
    EXPECT_EQ(record->values.at("GameAgeGateAgeKey"), 13);
}

TEST_F(AgeGatePopupTest, ATapGlidesTheRowToTheCentreAndATapOnTheCentredRowDoesNotScroll)
{
    Engine::SceneObject* third = popup->Rows()[3].Get();
    // Fires the row's signal directly, which leaves out the pointer handling and its rule about
    // clicks after a drag.
    third->GetComponent<GameAgeGateDragView>()->onClickSignal.Fire(third);
    EXPECT_TRUE(popup->IsScrolling());
    Settle();
    EXPECT_EQ(popup->CurAge(), 3);
    EXPECT_NEAR(third->GetTransform().LocalPosition().y, 0, 0.05);
    // The row that comes to the centre ticks; the blank row the wheel started on did not.
    auto* tick = third->GetComponent<Engine::AudioSource>();
    ASSERT_NE(tick, nullptr);
    ASSERT_NE(tick->Clip(), nullptr);
    EXPECT_EQ(tick->Clip()->Name(), "machinery");
    // The blank row has no audio source at all, although it was centred from the start: being
    // centred when the popup opens must not tick.
    EXPECT_EQ(popup->Rows()[0]->GetComponent<Engine::AudioSource>(), nullptr);

    // The row is already at the centre, so there is no distance to scroll.
    third->GetComponent<GameAgeGateDragView>()->onClickSignal.Fire(third);
    EXPECT_FALSE(popup->IsScrolling());
}

TEST_F(AgeGatePopupTest, AFlingEndsWithARowCentredAndDraggingPastTheEndWraps)
{
    // Finger up by 150 units: rows move up, larger ages come to the centre.
    Drag(popup->imageBgUI.Get(), 900, 1050, 5);
    const int flung = popup->CurAge();
    EXPECT_GT(flung, 2);
    EXPECT_NEAR(Centred()->GetTransform().LocalPosition().y, 0, 0.06);
    EXPECT_EQ(AgeOf(Centred()), flung);
}

TEST_F(AgeGatePopupTest, DraggingDownPastTheBlankRowContinuesWithTheLastAges)
{
    // Down by 120 units, two rows of 60, from the blank row. A wheel with an end would stay at the
    // blank row; this one goes on to "80+" and below, with room for the fling.
    Drag(popup->Rows()[0].Get(), 1000, 880, 4);
    EXPECT_GE(popup->CurAge(), 70) << "the wheel is endless";
    EXPECT_NEAR(Centred()->GetTransform().LocalPosition().y, 0, 0.06);
    // Rows that leave on one side must be moved to the other, so none may be further from the
    // centre than half a loop, 2520 units.
    for (const auto& row : popup->Rows())
        EXPECT_LE(std::fabs(row->GetTransform().LocalPosition().y), 60 * 84 * 0.5f) << row->Name();
}

// Starting a drag marks the row, and the next click uses the mark up. If it stayed set, the row
// would ignore taps from then on.
TEST_F(AgeGatePopupTest, AClickAfterADragOnTheSameRowIsSwallowedOnce)
{
    Engine::SceneObject* row = popup->Rows()[2].Get();
    auto* view = row->GetComponent<GameAgeGateDragView>();
    int clicks = 0;
    view->onClickSignal.Subscribe([&clicks](Engine::SceneObject*) { ++clicks; });
    Engine::PointerEventData data;
    view->OnBeginDrag(data);
    view->OnPointerClick(data);
    EXPECT_EQ(clicks, 0);
    view->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AgeGatePopupTest, ThePrivacyButtonReplacesTheOlderLinksWhileTheSdkAsksForIt)
{
    // The true includes inactive objects; the button starts hidden and would not be found
    // otherwise.
    auto* button = popup->GetSceneObject()->GetComponentInChildren<Vostrel::Publishing::PrivacySettingsButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->GetSceneObject()->ActiveSelf()) << "the double does not ask";
    EXPECT_TRUE(button->m_OriginPrivacyPolicy->ActiveSelf());
    // The answer must be in place before the event fires, because the event is what makes the
    // button ask again.
    VoveSdk::SetAnswer("getPrivacySettings", "shouldShowPrivacySettings", true);
    Vostrel::QvPlugins::QvPPrivacySettings::OnRemoteConsentModeReadyEvent.Fire(1);
    EXPECT_TRUE(button->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(button->m_OriginPrivacyPolicy->ActiveSelf());
    EXPECT_FALSE(button->m_OriginTermsofUes->ActiveSelf());
    button->OnClick();
    EXPECT_EQ(VoveSdk::CallsOf("getPrivacySettings", "showPrivacySettings").size(), 1u);
}

} // namespace

namespace {

// Needs only the engine, not the age gate or the SDK double.
class TextUnderLineTest : public Testing::EngineTest {};

// The sample texts are made of underscores themselves, so the expected count does not depend on
// the font's measurements.
TEST_F(TextUnderLineTest, TheUnderlineHoldsAsManyUnderscoresAsMakeTheTextsWidth)
{
    struct Case {
        std::string text;
        std::string underline;
    };
    for (const Case& c : {Case{"__", "__"}, Case{"_", "_"}, Case{"", "_"}, Case{"____", "____"}}) {
        SCOPED_TRACE(c.text);
        Engine::SceneObject* link = Engine::SceneObject::Create("Skip");
        auto* origin = link->AddComponent<Engine::Text>();
        Engine::SceneObject* line = Engine::SceneObject::Create("Underline");
        line->GetTransform().SetParent(&link->GetTransform(), false);
        line->AddComponent<Engine::RectTransform>();
        auto* under = line->AddComponent<Engine::Text>();
        auto* view = link->AddComponent<Vostrel::Publishing::TextUnderLine>();
        view->originText = origin;
        view->underlineText = under;
        // Set before Underline(), which measures the text as it is at that moment; the expected
        // text is checked with no frame stepped in between.
        origin->SetText(c.text);
        view->Underline();
        EXPECT_EQ(under->GetText(), c.underline);
        // The offset below the text is the same whatever the text's length.
        EXPECT_FLOAT_EQ(line->GetTransform().LocalPosition().y, -8);
    }
}

} // namespace
