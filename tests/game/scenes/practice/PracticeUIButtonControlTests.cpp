// The practice panel: the line-up of action buttons, their mirroring and taps, the burst of small
// bubbles (count, gold, spots, the one-time hint) and a bubble's flight to the score bar.

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/practice/ActionPlayAnimationButton.h"
#include "game/scenes/practice/PracticeUIButtonControl.h"
#include "game/scenes/practice/SmallBubbleButton.h"
#include "game/shell/ProgressModule.h"
#include "studio/core/WeppLoad.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

using namespace Game;
using Engine::SceneObject;
using Engine::Vector3;
using ::testing::Contains;

namespace {

// The panel starts with no action buttons and no bubble spots; a test adds what it needs before
// Init.
class PracticePanelTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::Random::InitState(30);
        // Knows one asset, the bubble template, and answers null to the rest. It captures nothing,
        // and a test may install another loader over it.
        Quorvane::WeppLoad::SetAssetLoader([](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
            if (kind != typeid(Engine::TemplateAsset) || path != PracticeUIButtonControl::BubbleTemplate)
                return nullptr;
            return std::make_shared<Engine::TemplateAsset>(
                std::string(path),
                nlohmann::json{{"name", "SmallBubble"},
                               {"components", {{{"type", "Image"}}, {{"type", "SmallBubbleButton"}}}}});
        });
        SceneObject* panel = SceneObject::Create("PracticePanel");
        m_control = panel->AddComponent<PracticeUIButtonControl>();
        m_control->gameRecordStateModel = m_record;
        // The panel deals from its own generator, so seeding the engine's alone would not fix the
        // line-up.
        m_control->m_random.Seed(30);
        m_hint = SceneObject::Create("handTip");
        // Hidden at first, so a hint found active was shown by the panel.
        m_hint->SetActive(false);
        m_control->handTip = m_hint;
    }
    void TearDown() override
    {
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        EngineTest::TearDown();
    }

    // Makes a button with its icon and fill images as children. The tests hand buttons to the
    // panel in no other way than by putting them under its transform.
    ActionPlayAnimationButton* AddButton(ActionType type)
    {
        SceneObject* object = SceneObject::Create("Action" + std::string(ToString(type)));
        object->GetTransform().SetParent(&m_control->GetTransform(), false);
        auto* button = object->AddComponent<ActionPlayAnimationButton>();
        button->m_GymType = type;
        SceneObject* icon = SceneObject::Create("icon");
        icon->GetTransform().SetParent(&object->GetTransform(), false);
        button->m_ImageIcon = icon->AddComponent<Engine::Image>();
        SceneObject* fill = SceneObject::Create("fill");
        fill->GetTransform().SetParent(&object->GetTransform(), false);
        button->m_ImageFull = fill->AddComponent<Engine::Image>();
        return button;
    }
    // The five dance moves and a second Dance01 button.
    void AddDanceButtons()
    {
        // Relies on the five moves having the consecutive enum values 9 to 13. With the extra
        // button there are six buttons but five moves, so a line-up cannot tell moves apart by
        // button alone.
        for (int type = 9; type <= 13; ++type)
            AddButton(static_cast<ActionType>(type));
        AddButton(ActionType::Dance01);
    }
    // Spot images under a spot parent at the given local places.
    void AddSpots(std::initializer_list<Vector3> places)
    {
        SceneObject* parent = SceneObject::Create("ParentMiniBubble");
        for (Vector3 place : places) {
            SceneObject* spot = SceneObject::Create("spot");
            spot->GetTransform().SetParent(&parent->GetTransform(), false);
            spot->AddComponent<Engine::Image>();
            spot->GetTransform().SetLocalPosition(place);
        }
        // A test that does not call this leaves the field unset; bubbles then land without spots
        // and no hint appears.
        m_control->ParentMiniBubble = parent;
    }
    // Adding a half before the cast rounds to the nearest frame: 0.33 gives 19.8, then 20.3, and
    // so 20 frames. This holds for times that are not negative.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Taps the first button of the line-up and lets the burst finish.
    ActionPlayAnimationButton* TapAndBurst()
    {
        // front() needs a line-up that is not empty, so Init must have dealt at least one button.
        ActionPlayAnimationButton* tapped = m_control->LineUp().front().Get();
        m_control->SetActionBtnStatus(tapped);
        m_control->HideActionBtn(tapped);
        // Ten seconds are 600 frames.
        Seconds(10);
        return tapped;
    }
    // An entry can refer to a bubble that is already destroyed. Such a reference tests false, so
    // the size of the list alone would count too many.
    int LiveBubbles() const
    {
        return static_cast<int>(std::count_if(m_control->Bubbles().begin(), m_control->Bubbles().end(),
                                              [](const auto& bubble) { return bool(bubble); }));
    }

    PracticeUIButtonControl* m_control = nullptr;
    SceneObject* m_hint = nullptr;
    std::shared_ptr<GameRecordStateModel> m_record = std::make_shared<GameRecordStateModel>();
};

TEST_F(PracticePanelTest, ALineUpShowsThreeDistinctMovesInThreeOfTheSixSlots)
{
    AddDanceButtons();
    // The same panel is dealt again for each seed, so this also checks that Init starts over and
    // does not add to the line-up before it.
    for (int seed : {1, 2, 3, 30, 77}) {
        SCOPED_TRACE(seed);
        m_control->m_random.Seed(seed);
        m_control->Init();
        ASSERT_EQ(m_control->LineUp().size(), 3u);
        // A set drops duplicates, so three entries mean three different moves even though Dance01
        // has two buttons.
        const std::set<ActionType> types(m_control->LineUpTypes().begin(), m_control->LineUpTypes().end());
        EXPECT_EQ(types.size(), 3u);
        // Holds x and y as a pair because std::set needs an ordering, which std::pair brings.
        std::set<std::pair<float, float>> places;
        for (const auto& button : m_control->LineUp()) {
            const Vector3 at = button->GetTransform().LocalPosition();
            EXPECT_THAT(PracticeUIButtonControl::Slots, Contains(at));
            places.insert({at.x, at.y});
        }
        EXPECT_EQ(places.size(), 3u);
        // Six slots less the three in use.
        EXPECT_EQ(m_control->FreeSlots().size(), 3u);
    }
    // Gives the buttons' scale time to settle before it is read.
    Seconds(0.5f);
    for (const auto& button : m_control->ActionBtns()) {
        const bool shown =
            std::find(m_control->LineUp().begin(), m_control->LineUp().end(), button) != m_control->LineUp().end();
        // A hidden button is known by a y scale of zero. The test goes by button, not by move, so
        // a second Dance01 must stay hidden while the first is shown.
        EXPECT_EQ(button->GetTransform().LocalScale().y == 0, !shown) << ToString(button->GymType());
    }
}

TEST_F(PracticePanelTest, TooFewDistinctMovesShowWhatThereIsWithoutHanging)
{
    AddButton(ActionType::Dance01);
    AddButton(ActionType::Dance01);
    AddButton(ActionType::Dance02);
    // Three buttons carry two moves, so the line-up stops at two and says so in the log.
    m_control->Init();
    EXPECT_EQ(m_control->LineUp().size(), 2u);
    EXPECT_TRUE(Log().ContainsAny("only 2 different actions"));
    // Refilling after a tap finds nothing new besides the tapped button's move.
    ActionPlayAnimationButton* tapped = TapAndBurst();
    // The tapped button leaves one other move in the line-up. The refill has no third move to draw
    // on, so the tapped one returns: one left and one back make two.
    m_control->SetActionBtnEnable();
    EXPECT_EQ(m_control->LineUp().size(), 2u);
    EXPECT_THAT(m_control->LineUpTypes(), Contains(tapped->GymType()));
}

TEST_F(PracticePanelTest, AButtonRightOfCentreIsMirroredAndItsIconMirroredBack)
{
    struct Case {
        float x, scaleX, iconX;
    };
    // The centre itself counts as left: 0.5 is mirrored and 0 is not. The icon is a child of the
    // button, so its own -1 times the button's -1.2 gives 1.2, and the picture is not reversed.
    for (const Case& c : {Case{261, -1.2f, -1}, Case{0.5f, -1.2f, -1}, Case{0, 1.2f, 1}, Case{-234, 1.2f, 1}}) {
        SCOPED_TRACE(c.x);
        ActionPlayAnimationButton* button = AddButton(ActionType::Dance03);
        // The place is set before Show, because the side on which the button stands decides the
        // mirroring.
        button->GetTransform().SetLocalPosition({c.x, 139, 0});
        button->Show();
        // Waits three frames beyond the pop, by when the scale has reached its final value.
        Seconds(ActionPlayAnimationButton::PopTime + 0.05f);
        EXPECT_EQ(button->IsOverturn(), c.x > 0);
        EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, c.scaleX);
        EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().y, 1.2f);
        EXPECT_EQ(button->RestScale(), (Vector3{c.scaleX, 1.2f, 1.2f}));
        EXPECT_FLOAT_EQ(button->m_ImageIcon->GetTransform().LocalScale().x, c.iconX);
    }
}

TEST_F(PracticePanelTest, TapsCountOnlyOnAnEnabledButtonThatIsNotFull)
{
    ActionPlayAnimationButton* button = AddButton(ActionType::Dance04);
    int clicks = 0;
    button->OnClickEvent.Subscribe([&](Quorvane::WeppUINormalButton*) { ++clicks; });
    // Runs the button's first frame, after which its fill is expected between a quarter and a
    // half.
    Step();
    EXPECT_GE(button->FillValue(), 0.25f);
    EXPECT_LE(button->FillValue(), 0.5f);
    struct Case {
        bool enabled;
        float fill;
        int counted;
    };
    // The limit lies between 0.98, which still counts, and 0.99, which is already full. The last
    // case shows that a disabled button is refused even when empty.
    for (const Case& c : {Case{true, 0, 1}, Case{true, 0.98f, 1}, Case{true, 0.99f, 0}, Case{false, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.enabled << " " << c.fill);
        // The one subscription serves all cases, so the count starts again for each.
        clicks = 0;
        button->SetButtonEnable(c.enabled);
        button->m_ImageFull->SetFillAmount(c.fill);
        button->OnButtonClick();
        EXPECT_EQ(clicks, c.counted);
    }
}

TEST_F(PracticePanelTest, ABurstSpawnsTheLevelsCountAndPaysMoreThanAFullBar)
{
    AddDanceButtons();
    for (int level : {1, 2, 12, 13}) {
        SCOPED_TRACE(level);
        m_record->SetCupidLevel(level);
        // Each level deals afresh on the same panel, after the round before has cleared its
        // bubbles.
        m_control->Init();
        const int count = CupidLevelConfig::GetClickerTaskCount(level);
        ActionPlayAnimationButton* tapped = m_control->LineUp().front().Get();
        m_control->HideActionBtn(tapped);
        EXPECT_TRUE(m_control->IsGenerateBubble());
        // The first bubble comes within one frame; the others follow at SpawnInterval.
        Step();
        EXPECT_EQ(LiveBubbles(), 1);
        // One interval per bubble and a second to spare, so the burst has surely ended.
        Seconds(PracticeUIButtonControl::SpawnInterval * static_cast<float>(count) + 1);
        EXPECT_FALSE(m_control->IsGenerateBubble());
        ASSERT_EQ(LiveBubbles(), count);
        int paid = 0;
        for (const auto& bubble : m_control->Bubbles()) {
            paid += bubble->value;
            const Vector3 at = bubble->GetTransform().LocalPosition();
            // The range is half open: -350 can occur and 350 cannot.
            EXPECT_TRUE(at.x >= -350 && at.x < 350) << at.x;
        }
        // A bubble is worth 100 / count + 1 cut to a whole number. With a count of 8 that is 12.5
        // + 1, cut to 13, and 8 * 13 pays 104. Adding one before the cut lifts each share above
        // its exact part, so the sum passes 100.
        EXPECT_EQ(paid, count * static_cast<int>(100.0f / static_cast<float>(count) + 1));
        EXPECT_GT(paid, 100);
        EXPECT_FALSE(m_hint->ActiveSelf()) << "no spots, no hint";
        m_control->SetActionBtnEnable();
        // The bubbles are counted a frame later, when their removal has taken effect.
        Step();
        EXPECT_EQ(LiveBubbles(), 0);
    }
    // Without spots no hint was given, so the saved game must not record one.
    EXPECT_FALSE(m_record->HasKey(PracticeUIButtonControl::BubbleTipKey));
}

TEST_F(PracticePanelTest, TheFirstBubbleOnASpotGetsTheHintOncePerSavedGame)
{
    AddDanceButtons();
    AddSpots({{10, 20, 0}, {-30, 40, 0}});
    m_control->Init();
    ActionPlayAnimationButton* tapped = m_control->LineUp().front().Get();
    m_control->HideActionBtn(tapped);
    Step();
    ASSERT_EQ(LiveBubbles(), 1);
    // The key is written as soon as the first bubble appears, before anyone taps it.
    EXPECT_EQ(m_record->GetInt(PracticeUIButtonControl::BubbleTipKey), 1);
    EXPECT_TRUE(m_hint->ActiveSelf());
    const Vector3 first = m_control->Bubbles()[0]->GetTransform().Position();
    EXPECT_FLOAT_EQ(m_hint->GetTransform().Position().x, first.x);
    // The bubble already bobs by the time it is read, so y is allowed to differ by up to 1 while x
    // must match.
    EXPECT_NEAR(m_hint->GetTransform().Position().y, first.y, 1) << "the hint is put where the bubble starts";
    Seconds(2);
    // The bubbles bob up and down from their spots; a third one lands at random.
    const std::set<float> spotted{m_control->Bubbles()[0]->GetTransform().LocalPosition().x,
                                  m_control->Bubbles()[1]->GetTransform().LocalPosition().x};
    // Compared as a set, since the bubbles may take the two spots in either order. The bob leaves
    // x alone, so exact values work.
    EXPECT_EQ(spotted, (std::set<float>{10, -30}));

    // A tap on any bubble hides the hint; the next burst on the same record shows none.
    Engine::PointerEventData tap;
    // Taps the second bubble, not the one with the hint.
    m_control->Bubbles()[1]->OnPointerClick(tap);
    EXPECT_FALSE(m_hint->ActiveSelf());
    // The 7 is a marker: had the next burst written the key again, it would read 1.
    m_record->SetData(PracticeUIButtonControl::BubbleTipKey, 7);
    m_control->SetActionBtnEnable();
    m_control->HideActionBtn(m_control->LineUp().front().Get());
    Seconds(2);
    EXPECT_FALSE(m_hint->ActiveSelf());
    EXPECT_EQ(m_record->GetInt(PracticeUIButtonControl::BubbleTipKey), 7) << "the key is written only once";
}

TEST_F(PracticePanelTest, TheNextLineUpReplacesTheTappedMoveAndGivesItsSlotBack)
{
    AddDanceButtons();
    m_control->SetActionBtnEnable(); // before any tap: nothing to refill, nothing breaks
    EXPECT_TRUE(m_control->LineUp().empty());
    m_control->Init();
    // A copy, because the refill below changes the panel's own list.
    const std::vector<ActionType> before = m_control->LineUpTypes();
    ActionPlayAnimationButton* tapped = m_control->LineUp().front().Get();
    // Read before the tap, since the button's place moves once it bobs.
    const Vector3 freed = tapped->GetTransform().LocalPosition();
    m_control->SetActionBtnStatus(tapped);
    m_control->HideActionBtn(tapped);
    EXPECT_FALSE(tapped->CanClick());
    // Covers the whole line-up, the tapped button included.
    for (const auto& other : m_control->LineUp())
        EXPECT_FALSE(other->CanClick()) << "the others hide";
    Seconds(0.5f);
    m_control->SetActionBtnEnable();
    EXPECT_FALSE(m_control->IsGenerateBubble());
    ASSERT_EQ(m_control->LineUp().size(), 3u);
    const std::set<ActionType> types(m_control->LineUpTypes().begin(), m_control->LineUpTypes().end());
    EXPECT_EQ(types.size(), 3u);
    EXPECT_FALSE(types.contains(tapped->GymType()));
    // Starts at 1 because the tapped button was the front one; the other two moves have to survive
    // the refill.
    for (size_t i = 1; i < before.size(); ++i)
        EXPECT_TRUE(types.contains(before[i]));
    for (const auto& shown : m_control->LineUp()) {
        EXPECT_NE(shown.Get(), tapped);
        EXPECT_TRUE(shown->CanClick());
    }
    // Three were free, the tapped button gives one back and the newcomer takes one, so three
    // remain.
    EXPECT_EQ(m_control->FreeSlots().size(), 3u);
    // The freed slot is still free, so the newcomer was placed in another one.
    EXPECT_THAT(m_control->FreeSlots(), Contains(freed)) << "the slot itself, not where the bob had taken it";
    Step();
    EXPECT_EQ(LiveBubbles(), 0);
}

TEST_F(PracticePanelTest, ASecondBurstEndsTheFirstAndTheNextLineUpClearsBoth)
{
    AddDanceButtons();
    m_control->Init();
    ActionPlayAnimationButton* tapped = m_control->LineUp().front().Get();
    m_control->HideActionBtn(tapped);
    // Stops part of the way through the first burst, so some of its bubbles are out and more are
    // due.
    Seconds(0.5f);
    const int first = LiveBubbles();
    m_control->HideActionBtn(tapped); // the playing move's button, tapped again
    Seconds(10);
    // Bubbles already out stay, and the second burst adds its full count. Had the first one run on
    // beside it, there would be more.
    EXPECT_EQ(LiveBubbles(), first + CupidLevelConfig::GetClickerTaskCount(1)) << "one burst at a time";
    m_control->SetActionBtnEnable();
    Step();
    EXPECT_EQ(LiveBubbles(), 0);
    // Searches all objects, which also finds a bubble that the panel's list has lost.
    EXPECT_EQ(static_cast<int>(Engine::FindObjectsOfType<SmallBubbleButton>().size()), 0) << "none left behind";
}

TEST_F(PracticePanelTest, WithoutTheBubbleTemplateABurstEndsWithAnError)
{
    // Replaces the loader from SetUp with one that answers null to every request.
    Quorvane::WeppLoad::SetAssetLoader([](std::type_index, std::string_view) { return std::shared_ptr<void>(); });
    AddDanceButtons();
    m_control->Init();
    m_control->HideActionBtn(m_control->LineUp().front().Get());
    Step();
    // The flag has to drop on failure too, or the panel would go on reporting a burst that cannot
    // finish.
    EXPECT_FALSE(m_control->IsGenerateBubble());
    EXPECT_TRUE(Log().ContainsAny("\"SmallBubble\" is missing"));
    EXPECT_EQ(LiveBubbles(), 0);
}

// Tests a bubble alone, with no panel; the fixture holds the signal that the panel's setting would
// otherwise surround.
class SmallBubbleTest : public Testing::EngineTest {
protected:
    SmallBubbleButton* MakeBubble()
    {
        SceneObject* object = SceneObject::Create("SmallBubble");
        object->AddComponent<Engine::Image>();
        auto* bubble = object->AddComponent<SmallBubbleButton>();
        // The bubble announces its gold through this shared signal, so a test adds its listener
        // there.
        bubble->goldFlyToScoreBarFinishSignal = m_signal;
        bubble->OnButtonClick.Subscribe([this](bool) { ++m_clicks; });
        return bubble;
    }
    std::shared_ptr<GoldFlyToScoreBarFinishSignal> m_signal = std::make_shared<GoldFlyToScoreBarFinishSignal>();
    int m_clicks = 0;
};

TEST_F(SmallBubbleTest, ATappedBubbleFliesToTheStarIconAndPaysItsGoldOnce)
{
    std::vector<int> paid;
    m_signal->AddListener([&](int value) { paid.push_back(value); });
    SceneObject::Create(SmallBubbleButton::TargetName)->GetTransform().SetPosition({300, 800, 0});
    SmallBubbleButton* bubble = MakeBubble();
    bubble->initButton(nullptr, 17);
    // The raw pointer cannot tell that the bubble was destroyed; the Ref turns false.
    Engine::Ref<SmallBubbleButton> held(bubble);
    Engine::PointerEventData tap;
    bubble->OnPointerClick(tap);
    EXPECT_EQ(m_clicks, 1);
    // The image stops taking raycasts at once, so a bubble in flight is not hit a second time.
    EXPECT_FALSE(bubble->GetSceneObject()->GetComponent<Engine::Image>()->RaycastTarget());
    // Stops two frames short of the flight's end; the four frames further down go two past it.
    Step(static_cast<int>(SmallBubbleButton::FlyTime * 60) - 2);
    EXPECT_TRUE(paid.empty());
    Step(4);
    // Exactly one entry: the gold is paid on arrival, not at the tap, and not again later.
    EXPECT_EQ(paid, std::vector<int>{17});
    EXPECT_FALSE(held);
}

TEST_F(SmallBubbleTest, WithoutTheStarIconATappedBubbleStaysAndPaysNothing)
{
    int paid = 0;
    m_signal->AddListener([&](int) { ++paid; });
    SmallBubbleButton* bubble = MakeBubble();
    // A place off the origin, so that a bubble which had moved would show it.
    bubble->GetTransform().SetLocalPosition({40, 50, 0});
    bubble->initButton(nullptr, 17);
    Engine::PointerEventData tap;
    bubble->OnPointerClick(tap);
    // Two seconds, in which the missing target must lead to neither a move nor a payment.
    Step(120);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(bubble->isCanMove);
    // The tap is still used up: the image no longer takes hits although the bubble stays.
    EXPECT_FALSE(bubble->GetSceneObject()->GetComponent<Engine::Image>()->RaycastTarget());
    EXPECT_FLOAT_EQ(bubble->GetTransform().LocalPosition().x, 40);
}

} // namespace
