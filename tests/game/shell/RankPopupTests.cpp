// The rank popups over a small built layout: the leaderboard's rows, scroll, move animation and
// hand hint; the row views, tab buttons and debug rows; the simple popup's fixed rows.

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/model/record/RankData.h"
#include "game/shell/RankPopup.h"
#include "game/shell/RankPopupControl.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "tests/game/shell/RankFixture.h"

#include <gmock/gmock.h>

using namespace Game;
using Engine::SceneObject;
using ::testing::ElementsAre;

namespace {

// Cell and Spacing together make the pitch of 110 by which rows shift when they swap places.
constexpr float Cell = 100.0f;
constexpr float Spacing = 10.0f;

SceneObject* Child(SceneObject* parent, const char* name)
{
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
}

Engine::RectTransform* AddRect(SceneObject* object, Engine::Vector2 size)
{
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

class RankPopupTest : public Testing::RankTest {
protected:
    void SetUp() override
    {
        RankTest::SetUp();
        // The tests read the controller's TouchEnable to tell when the move animation begins and
        // ends. It gets a frame of its own before a popup exists.
        m_controller = SceneObject::Create("WeppMainController")->AddComponent<Quorvane::WeppMainController>();
        Step();
    }
    // The popup over a 600 x 800 scroll view whose grid holds 100-high cells 10 apart.
    RankPopupControl* MakePopup()
    {
        // The popup has its references set by hand, so no frame may be stepped until this returns.
        // The content is 50 * 110 = 5500 high, one pitch for each row.
        SceneObject* root = SceneObject::Create("RankPopup");
        SceneObject* scale = Child(root, "Scale");
        SceneObject* scroll = Child(scale, "Scroll");
        AddRect(scroll, {600, 800});
        scroll->AddComponent<Engine::ScrollRect>();
        SceneObject* viewport = Child(scroll, "Viewport");
        AddRect(viewport, {600, 800});
        content = Child(viewport, "Content");
        AddRect(content, {600, 50 * (Cell + Spacing)});
        auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
        grid->SetCellSize({600, Cell});
        grid->SetSpacing({0, Spacing});
        grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(1);

        auto* popup = root->AddComponent<RankPopupControl>();
        popup->recordStateModel = record;
        popup->m_ScaleParent = scale;
        popup->m_Origin = Child(root, "Origin");
        popup->m_GymContent = content;
        popup->m_GymParent = scroll;
        popup->m_ftueFlag = Child(root, "Ftue");
        popup->handTip = Child(root, "Hand");
        // The hand starts hidden, so a test that later finds it active knows that the popup turned
        // it on.
        popup->handTip->SetActive(false);
        popup->m_LoadingMask = Child(root, "Loading");
        return popup;
    }
    RankItemButton* Row(int number) const
    {
        // The number is the child's place under the grid, counted from 1, and not the rank shown:
        // after a move, Row(50) may carry level 45. The rows must exist by then, since the child
        // is used unchecked.
        return content->GetTransform().GetChild(number - 1)->GetSceneObject().GetComponent<RankItemButton>();
    }
    static float Y(const Engine::Component* c) { return c->GetTransform().LocalPosition().y; }
    // Steps until `done`, at most `frames`; the frames stepped.
    int StepUntil(const std::function<bool()>& done, int frames)
    {
        // The condition is tested before each step, so one that already holds returns 0. A result
        // equal to the limit is treated as a timeout by the callers, even if the condition came
        // true on the very last frame.
        int n = 0;
        while (n < frames && !done()) {
            Step();
            ++n;
        }
        return n;
    }
    void Fans(int last, int current)
    {
        record->SetCharacterFans(last);
        record->SetCharacterFans(current);
    }

    Quorvane::WeppMainController* m_controller = nullptr;
    SceneObject* content = nullptr;
};

// The time per row depends on the distance: 0.1 s up to 20 rows, 0.05 s up to 50 and 0.02 s
// beyond. The total therefore drops at the borders, from 2.0 s for 20 rows to 1.05 s for 21. The
// sign is ignored, so -5 takes as long as 5.
TEST(RankPopupControl, MoveTimesAndTheRowsBetweenTwoPositions)
{
    const std::pair<int, float> times[] = {{5, 0.5f},  {20, 2.0f},  {21, 1.05f}, {30, 1.5f},
                                           {50, 2.5f}, {51, 1.02f}, {60, 1.2f},  {-5, 0.5f}};
    for (const auto& [distance, seconds] : times)
        EXPECT_FLOAT_EQ(RankPopupControl::MoveTime(distance), seconds) << distance;

    // The range takes in the new position and leaves out the old one: with 45 and 50, the rows 45
    // to 49 make room, while row 50 is the player's own and moves separately.
    RankPopupControl popup;
    popup.curIndex = 45;
    popup.lastIndex = 50;
    std::vector<int> inRange;
    for (int rank = 40; rank <= 52; ++rank)
        if (popup.RankInRange(rank))
            inRange.push_back(rank);
    EXPECT_THAT(inRange, ElementsAre(45, 46, 47, 48, 49));
}

TEST_F(RankPopupTest, ThePlayerMovesFromFiftyToFortyFiveAndTheRowsBetweenShiftDown)
{
    // Row 44 has 9180 - 180 * 44 = 1260 fans and row 45 has 1080, so 1100 puts the player at 45.
    Fans(0, 1100); // fewer fans than row 44, more than row 45; the last fans put the row at 50
    RankPopupControl* popup = MakePopup();
    // Touch is switched off while the player's row moves, so a full list together with disabled
    // touch marks the start of the move. Waiting for the 50 rows alone could stop too early.
    ASSERT_TRUE(StepUntil([this] { return content->GetTransform().ChildCount() == 50 && !m_controller->TouchEnable(); },
                          600) < 600);
    // The move has begun: the rows stand where the grid put them.
    std::vector<float> before;
    // The list starts at row 44, which must stay put, so before[0] belongs to row 44 and before[6]
    // to row 50.
    for (int n = 44; n <= 50; ++n)
        before.push_back(Y(Row(n)));
    EXPECT_EQ(popup->PlayerRankButton.Get(), Row(50));
    // The stored position is still the old one here; it changes to 45 only later in the sequence.
    EXPECT_EQ(record->CharacterLastIndex(), 50);

    const int frames = StepUntil([this] { return m_controller->TouchEnable(); }, 600);
    // At 60 frames a second this is about 48 frames. Two frames of slack cover the steps between
    // the phases.
    EXPECT_NEAR(frames / 60.0f, 0.3f + 0.5f, 2.0f / 60); // grow, then a 0.5 s move
    // Touch comes back before everything has settled, so these frames let the row return to its
    // normal scale of 1.
    Step(30);

    for (int n = 45; n <= 49; ++n) {
        SCOPED_TRACE(n);
        // Each row that was passed goes one rank down: its level rises by 1 and its y falls by
        // 110, since y grows upwards.
        EXPECT_EQ(Row(n)->level, n + 1);
        EXPECT_FLOAT_EQ(Y(Row(n)), before[static_cast<size_t>(n - 44)] - (Cell + Spacing));
    }
    EXPECT_EQ(Row(44)->level, 44);
    EXPECT_FLOAT_EQ(Y(Row(44)), before[0]);
    // The player's row remains the 50th child and only its level and position change. It climbs
    // five pitches, 550 units.
    EXPECT_EQ(Row(50)->level, 45);
    EXPECT_FLOAT_EQ(Y(Row(50)), before[6] + 5 * (Cell + Spacing));
    EXPECT_FLOAT_EQ(Row(50)->GetTransform().LocalScale().x, 1.0f);
    // The move ends by storing the new position and taking the current fans as the last ones.
    // Position and fans then agree, and isLevelChanged is off again.
    EXPECT_EQ(record->CharacterLastIndex(), 45);
    EXPECT_EQ(record->LastCharacterFans(), 1100);
    EXPECT_FALSE(View().isLevelChanged);
    EXPECT_TRUE(popup->m_enableClose);
}

TEST_F(RankPopupTest, ANewPlayerScrollsToTheLastRowAndGetsTheHintWithoutAMove)
{
    RankPopupControl* popup = MakePopup();
    // A true result means that the press was consumed, not that the popup closes. It is tried both
    // before and after the first frame, when the popup is still building.
    EXPECT_TRUE(popup->HandleBackButtonPress()); // before the hint: handled, not closed
    Step();
    EXPECT_TRUE(popup->HandleBackButtonPress());
    ASSERT_TRUE(StepUntil([popup] { return popup->m_enableClose; }, 600) < 600);
    EXPECT_TRUE(popup->Active);
    // Without a change of rank there is no move, so touch is enabled by the time closing is
    // allowed.
    EXPECT_TRUE(m_controller->TouchEnable());
    EXPECT_EQ(content->GetTransform().ChildCount(), 50);
    EXPECT_FLOAT_EQ(Y(popup), 0.0f);
    // The limit is the content height less half the viewport: 5500 - 400 = 5100.
    EXPECT_FLOAT_EQ(content->GetTransform().LocalPosition().y, 50 * (Cell + Spacing) - 800 / 2); // clamped to maxY
    EXPECT_EQ(Row(50)->level, 50);
    EXPECT_TRUE(Row(50)->MyData.isMy);
    EXPECT_EQ(record->CharacterLastIndex(), 50);
    EXPECT_EQ(record->LastCharacterFans(), record->CharacterFans());

    Step(40);
    // The hand follows the flag object. While the flag is inactive the hand stays hidden, however
    // long the popup waits; one frame after the test activates the flag, the hand appears.
    EXPECT_FALSE(popup->m_ftueFlag->ActiveSelf());
    EXPECT_FALSE(popup->handTip->ActiveSelf());
    popup->m_ftueFlag->SetActive(true);
    Step();
    EXPECT_TRUE(popup->handTip->ActiveSelf());

    // The reference turns false once the popup is destroyed, whereas the raw pointer would dangle.
    // Use only the reference after the closing frames.
    Engine::Ref<RankPopupControl> alive(popup);
    EXPECT_TRUE(popup->HandleBackButtonPress());
    EXPECT_FALSE(popup->handTip->ActiveSelf());
    Step(60);
    EXPECT_FALSE(alive);
}

TEST_F(RankPopupTest, RowsShowMedalsForTheFirstThreeAndNumbersAfter)
{
    MakePopup();
    ASSERT_TRUE(StepUntil([this] { return content->GetTransform().ChildCount() == 50; }, 600) < 600);
    // The rows exist at this point, but their texts and icons are filled in a little later, so a
    // few more frames are needed.
    Step(10);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        RankItemButton* row = Row(n);
        ASSERT_TRUE(row->rankIcon && row->rankText);
        // Medal and number exclude each other: ranks 1 to 3 show the icon, and rank 4 is the first
        // to show its number.
        EXPECT_EQ(row->rankIcon->GetSceneObject()->ActiveSelf(), n <= 3);
        EXPECT_EQ(row->rankText->GetSceneObject()->ActiveSelf(), n > 3);
        EXPECT_EQ(row->nameText->GetText(), row->MyData.Name);
        // A player without fans stands at 50, so the first four rows are rivals and show 9000,
        // 8820, 8640 and 8460.
        EXPECT_EQ(row->scoreText->GetText(), std::to_string(9180 - 180 * n));
        EXPECT_FALSE(row->bgImage1->GetSceneObject()->ActiveSelf());
    }
    EXPECT_EQ(Row(4)->rankText->GetText(), "4");
    // This background marks the player's own row; the rival rows above have it switched off.
    EXPECT_TRUE(Row(50)->bgImage1->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Row(50)->nameText->GetText(), "Wepp");
}

TEST_F(RankPopupTest, TheStoryKeysAreStoredOnceForTheirShowCounts)
{
    RankPopupControl* popup = MakePopup();
    const std::pair<int, const char*> cases[] = {
        {1, "RankStoryFirst"}, {2, nullptr}, {3, "RankStoryThree"}, {4, "RankStoryFour"}, {5, nullptr}};
    for (const auto& [times, key] : cases) {
        SCOPED_TRACE(times);
        record->SetShowCompleteTimes(times);
        // Read after the show count is set, because storing that count may itself write the same
        // row.
        const int before = Writes("GameRecordState");
        popup->ShowRankStory();
        if (key) {
            EXPECT_EQ(record->GetInt(key), 1);
            EXPECT_EQ(Writes("GameRecordState"), before + 1);
            // The second call finds the key already stored and must not write again, so the final
            // count stays at one more than before.
            popup->ShowRankStory();
        }
        EXPECT_EQ(Writes("GameRecordState"), before + (key ? 1 : 0));
    }
}

TEST_F(RankPopupTest, TabButtonsAndDebugRowsShowTheirData)
{
    auto* button = SceneObject::Create("Tab")->AddComponent<RankCategoryButton>();
    auto normal = std::make_shared<Engine::Sprite>();
    auto focus = std::make_shared<Engine::Sprite>();
    button->m_NormalSprites = {normal};
    button->m_FocusSprites = {focus};
    button->m_Icons = {Child(button->GetSceneObject(), "Icon")->AddComponent<Engine::Image>()};
    button->m_Text = Child(button->GetSceneObject(), "Text")->AddComponent<Engine::Text>();
    button->SetSelect(true);
    // Selecting swaps the sprite and the text colour at once, without a frame in between. The
    // sprite lists run parallel to the icon list, so the first icon takes the first sprite of the
    // matching list.
    EXPECT_EQ(button->m_Icons[0]->GetSprite(), focus);
    EXPECT_EQ(button->m_Text->GetColor(), RankCategoryButton::SelectedTextColor);
    button->SetSelect(false);
    EXPECT_EQ(button->m_Icons[0]->GetSprite(), normal);
    EXPECT_EQ(button->m_Text->GetColor(), Engine::Color::White());
    EXPECT_FALSE(button->isSelect);

    auto* debug = Quorvane::WeppLoad::Instantiate<DebugItem>(DebugItem::ResourceName, nullptr,
                                                             Quorvane::WeppLoad::TransStayOption::Non);
    ASSERT_NE(debug, nullptr);
    debug->SetData("Flags/us", 12, "B");
    // The debug row puts a plus sign before the score, since it shows a gain and not a total.
    EXPECT_EQ(debug->m_Score->GetText(), "+12");
    EXPECT_EQ(debug->m_Group->GetText(), "B");
    EXPECT_EQ(debug->m_Code->GetText(), "Flags/us");
}

TEST_F(RankPopupTest, CountryRowsShowMedalsOrTheirPosition)
{
    CountryData mine{"United Kingdom", "Flags/gb", 320, true};
    auto* row = CountryItemButtton::Create(nullptr, mine);
    ASSERT_NE(row, nullptr);
    // Index 2 is a medal place, so after a frame the icon is on and the number is off.
    row->SetIndex(2);
    Step();
    EXPECT_EQ(row->m_CountryText->GetText(), "United Kingdom");
    EXPECT_EQ(row->m_ScoreText->GetText(), "320");
    EXPECT_TRUE(row->rankIcon->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(row->rankText->GetSceneObject()->ActiveSelf());
    row->SetIndex(11);
    // SetNumber refreshes the row directly: no frame is stepped between the new index and the
    // checks. 11 is past the medal places, so the number takes over.
    row->SetNumber();
    EXPECT_FALSE(row->rankIcon->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(row->rankText->GetText(), "11");
}

TEST_F(RankPopupTest, TheSimplePopupListsThePlayerFirstAndOneRowAFrame)
{
    SceneObject* root = SceneObject::Create("SimpleRank");
    SceneObject* rows = Child(root, "Rows");
    SceneObject* templateRow = Child(root, "Template");
    auto* rowTemplate = templateRow->AddComponent<RankItem>();
    rowTemplate->m_name = Child(templateRow, "Name")->AddComponent<Engine::Text>();
    rowTemplate->m_fans = Child(templateRow, "Fans")->AddComponent<Engine::Text>();
    rowTemplate->m_rankText = Child(templateRow, "Rank")->AddComponent<Engine::Text>();
    // The template is inactive, so each copy has to be activated before it shows; the check on the
    // last row covers that.
    templateRow->SetActive(false);
    auto* popup = root->AddComponent<RankPopup>();
    // Audio is switched off and the references are set before the first frame, which already
    // builds rows.
    popup->m_NeedAudio = false;
    popup->recordStateModuel = record;
    popup->m_parent = rows;
    popup->m_template = rowTemplate;

    Step();
    // The first frame may build more than one row, so later counts are measured from this number.
    const size_t first = popup->ItemList().size();
    EXPECT_GE(first, 1u);
    Step(3);
    EXPECT_EQ(popup->ItemList().size(), first + 3);
    // One row a frame fills the list well within 60 frames, and the size must then stop at 50.
    Step(60);
    ASSERT_EQ(popup->ItemList().size(), 50u);
    const RankItem* top = popup->ItemList().front().Get();
    const RankItem* last = popup->ItemList().back().Get();
    EXPECT_EQ(top->m_name->GetText(), "Wepp");
    EXPECT_EQ(top->m_fans->GetText(), "4900000");
    // The player heads this list without a rank number, while the last row shows 50.
    EXPECT_FALSE(top->m_rankText->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(last->m_fans->GetText(), "0");
    EXPECT_EQ(last->m_rankText->GetText(), "50");
    EXPECT_TRUE(last->GetSceneObject()->ActiveSelf());
    const auto& names = RankPlayerNames();
    EXPECT_NE(std::find(names.begin(), names.end(), popup->RankList()[1].m_name), names.end());
    // Heads are numbered from 1, so the entry at index 9 uses head 10.
    EXPECT_EQ(popup->RankList()[9].m_head, 10);
}

} // namespace
