// The make-up guide's wait (which categories start it, how long it waits, what cancels it), the
// spot it works out, and the gesture hand's rounds of passes aimed by its manager. Time passes
// frame by frame.

#include "game/scenes/makeup/GameMakeupUIControl.h"
#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "game/scenes/makeup/MakeupGestureManager.h"
#include "game/scenes/makeup/MakeupGestureMove.h"
#include "game/scenes/makeup/MakeupGuideControl.h"
#include "game/scenes/makeup/MakeupItemButton.h"
#include "game/scenes/makeup/MakeupPaintingTip.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppGestureSignals.h"
#include "tests/studio/characters/RoleTestSupport.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

using namespace Game;
using Engine::SceneObject;
using Engine::Vector3;
using Quorvane::WeppMakeupCategory;

namespace {

// Runs the guide, the gesture hand and the painting tip in real frames, counted sixty to the
// second, and checks what they show at chosen moments. The guide is driven through the signals it
// listens to: a category click or a finger release starts a wait, a finger down ends it, and a
// finished wait leaves a target position. The hand is timed by the frames at which its picture
// comes on, first alone and then aimed by its manager. The tip is read from its transform and its
// marker after being enabled.
class SteppedTest : public Testing::EngineTest {
protected:
    // The added half rounds to the nearest frame, so a float product just under a whole number
    // does not lose one: 2.9 s gives 174 frames and 0.2 s gives 12.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

// The guide under the salon's screen; an orthographic UI camera centred on x = 0, so a button at
// x = 0 is on screen and one at x = 1000 is not. The grid's scroll view stands at height 10.
class MakeupGuideTest : public SteppedTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SceneObject* camera = SceneObject::Create("UI Camera");
        camera->GetTransform().SetPosition({0, 0, -10});
        auto* uiCamera = camera->AddComponent<Engine::Camera>();
        uiCamera->SetOrthographic(true);
        uiCamera->SetOrthographicSize(5);

        SceneObject* screen = SceneObject::Create("MakeupUI");
        ui = screen->AddComponent<GameMakeupUIControl>();
        SceneObject* scroll = SceneObject::Create("ItemScroll");
        scroll->GetTransform().SetPosition({0, 10, 0});
        ui->ItemScrollRect = &scroll->GetTransform();

        SceneObject* go = SceneObject::Create("Guide");
        // Parenting is the one tie made here between guide and screen; no field of the guide is
        // given the screen.
        go->GetTransform().SetParent(&screen->GetTransform(), false);
        guide = go->AddComponent<MakeupGuideControl>();
        guide->m_UICamera = uiCamera;
        guide->m_DownSingal = down;
        guide->m_UpEventSingal = up;
        guide->m_CategoryBtnClickSignal = categoryClick;
        guide->m_ItemBtnClickSignal = itemClick;
        // Comes after the four signals are assigned, because the guide has to subscribe to the
        // very objects the tests dispatch on.
        guide->AddListeners();
        Step();
    }

    // Appends to the screen's category list, so the order of calls in a test is the order in which
    // the guide meets the buttons. The position is in world space and decides whether the UI
    // camera sees the button.
    MakeupCategoryButton* Category(WeppMakeupCategory category, float x = 0, float y = 0)
    {
        SceneObject* go = SceneObject::Create(Quorvane::ToString(category));
        go->GetTransform().SetPosition({x, y, 0});
        auto* button = go->AddComponent<MakeupCategoryButton>();
        button->m_CategoryData = std::make_shared<Quorvane::WeppMakeupCategoryData>();
        button->m_CategoryData->Category = category;
        ui->CategoryButtonList.emplace_back(button);
        return button;
    }
    // All items stand at x = 3, so the y of a target tells which item was chosen. The mark's
    // active flag is what makes an item count as selected.
    MakeupItemButton* Item(WeppMakeupCategory category, float y, bool selected = false)
    {
        SceneObject* go = SceneObject::Create("item");
        go->GetTransform().SetPosition({3, y, 0});
        auto* button = go->AddComponent<MakeupItemButton>();
        button->m_ItemData = std::make_shared<Quorvane::WeppMakeupItemData>();
        button->m_ItemData->Category = category;
        SceneObject* mark = SceneObject::Create("Selected");
        mark->GetTransform().SetParent(&go->GetTransform(), false);
        mark->SetActive(selected);
        button->m_Selected = mark;
        ui->m_ButtonList.emplace_back(button);
        return button;
    }
    GameMakeupUIControl* ui = nullptr;
    MakeupGuideControl* guide = nullptr;
    std::shared_ptr<Quorvane::DownEventSignal> down = std::make_shared<Quorvane::DownEventSignal>();
    std::shared_ptr<Quorvane::UpEventSignal> up = std::make_shared<Quorvane::UpEventSignal>();
    std::shared_ptr<MakeupCategoryClickSignal> categoryClick = std::make_shared<MakeupCategoryClickSignal>();
    std::shared_ptr<MakeupItemClickSignal> itemClick = std::make_shared<MakeupItemClickSignal>();
};

TEST_F(MakeupGuideTest, HairAccessoriesAndGirlHairColourStartNoWaitAndKeepTheShortFirstWait)
{
    // Gives the grid something to point at, so a lack of target below comes from the wait and not
    // from an empty grid.
    Item(WeppMakeupCategory::Lipstick, 5);
    for (WeppMakeupCategory category :
         {WeppMakeupCategory::Hair, WeppMakeupCategory::Accessories, WeppMakeupCategory::GirlHairColor}) {
        categoryClick->Dispatch(Category(category));
        EXPECT_FALSE(guide->IsWaiting()) << Quorvane::ToString(category);
    }
    // The three excluded categories must not use up the flag, or the lipstick click that follows
    // would get the long wait.
    EXPECT_TRUE(guide->One);

    categoryClick->Dispatch(Category(WeppMakeupCategory::Lipstick));
    // 1.4 s is 84 frames, short of the 90 that make 1.5 s; the 0.2 s added below brings it to 96.
    Seconds(1.4f);
    EXPECT_TRUE(guide->IsWaiting());
    EXPECT_FALSE(guide->Target());
    Seconds(0.2f);
    EXPECT_FALSE(guide->IsWaiting()) << "the first guided click waits 1.5 s";
    EXPECT_TRUE(guide->Target());
}

TEST_F(MakeupGuideTest, LaterClicksAndReleasesWaitThreeSecondsAFingerDownCancels)
{
    Item(WeppMakeupCategory::Lipstick, 5);
    categoryClick->Dispatch(Category(WeppMakeupCategory::Lipstick));
    // Uses up the short first wait, so that every start below is a later one.
    Seconds(2);
    ASSERT_TRUE(guide->Target());

    // A later click, then a finger release: 3 s each.
    const std::vector<std::function<void()>> starts = {
        [this] { categoryClick->Dispatch(Category(WeppMakeupCategory::Cheek)); },
        [this] { up->Dispatch({}); },
    };
    for (size_t i = 0; i < starts.size(); ++i) {
        starts[i]();
        Seconds(2.9f);
        // A target was already set before this round, so the new start has to drop it at once; a
        // stale one would fail here at 174 frames, before the 180 of the full wait.
        EXPECT_FALSE(guide->Target()) << i;
        Seconds(0.2f);
        EXPECT_TRUE(guide->Target()) << i;
    }

    // A finger down during the wait cancels it; the release starts a fresh 3 s wait.
    categoryClick->Dispatch(Category(WeppMakeupCategory::Eyeline));
    Seconds(1);
    down->Dispatch({});
    EXPECT_FALSE(guide->IsWaiting());
    // One second had passed before the finger came down, so these three run well beyond the moment
    // at which the cancelled wait would have ended.
    Seconds(3);
    EXPECT_FALSE(guide->Target());
    up->Dispatch({});
    Seconds(2.9f);
    EXPECT_FALSE(guide->Target());
    Seconds(0.2f);
    EXPECT_TRUE(guide->Target());

    // The paint control's entry cancels as well.
    up->Dispatch({});
    guide->StopFinger();
    Seconds(4);
    EXPECT_FALSE(guide->Target());
}

TEST_F(MakeupGuideTest, TheTargetIsAnUntriedItemLowInTheGridThenTheNextUntriedCategoryOnScreen)
{
    MakeupCategoryButton* lipstick = Category(WeppMakeupCategory::Lipstick, 0, 4);
    Category(WeppMakeupCategory::Eyeshadow, 1000, 4);
    Category(WeppMakeupCategory::Cheek, 0.5f, -4);
    // The three items cover the cases against a scroll view at height 10: y = 2 is low enough but
    // selected, y = 9.6 is only 0.4 below the view and too high, and y = 8 is unselected and
    // accepted.
    MakeupItemButton* first = Item(WeppMakeupCategory::Lipstick, 2, true);
    MakeupItemButton* high = Item(WeppMakeupCategory::Lipstick, 9.6f);
    Item(WeppMakeupCategory::Lipstick, 8);

    categoryClick->Dispatch(lipstick);
    Seconds(1.6f);
    EXPECT_EQ(guide->Target(), (Vector3{3, 8, 0})) << "selected and too-high items are passed over";

    // Leaves two buttons that both fail, one selected and one above the scroll view, because
    // pop_back drops the item at y = 8 that qualified. The fallback is then the first button in
    // the list, even though it is selected.
    high->GetTransform().SetPosition({3, 11, 0});
    ui->m_ButtonList.pop_back();
    EXPECT_EQ(guide->GetPosition(WeppMakeupCategory::Lipstick), first->GetTransform().Position())
        << "no item qualifies: the first button";

    // The item click marks Lipstick as tried, which moves the search from the grid to the category
    // buttons. Lipstick is skipped, Eyeshadow at x = 1000 is off screen, and Cheek at y = -4 gives
    // -4 - 0.3 = -4.3.
    itemClick->Dispatch(first);
    up->Dispatch({});
    Seconds(3.1f);
    EXPECT_EQ(guide->Target(), (Vector3{0.5f, -4.3f, 0}))
        << "past the tried category and the one off screen, 0.3 below the button";

    // With Cheek tried too, the one category left is off screen. The result is then a zero vector,
    // which differs from the nullopt of an empty grid, so callers have to tell the two apart.
    guide->SetCategory(WeppMakeupCategory::Cheek);
    EXPECT_EQ(guide->GetPosition(WeppMakeupCategory::Lipstick), (Vector3{})) << "no untried category on screen";
    EXPECT_THAT(guide->_category, ::testing::ElementsAre(WeppMakeupCategory::Lipstick, WeppMakeupCategory::Cheek));

    ui->m_ButtonList.clear();
    EXPECT_EQ(guide->GetPosition(WeppMakeupCategory::Eyeline), std::nullopt) << "an empty grid has no item target";
}

// The hand with two frames of 0.2 s: a pass is 0.4 s of frames, 0.7 s at the slide, 0.2 s back.
class MakeupGestureTest : public SteppedTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SceneObject* go = SceneObject::Create("Hand");
        image = go->AddComponent<Engine::Image>();
        hand = go->AddComponent<MakeupGestureMove>();
        // Set before the first step, as this is the place to which stop() must bring the hand
        // back.
        hand->GetTransform().SetPosition({1, 1, 0});
        for (int i = 0; i < 2; ++i)
            hand->m_Sprites.push_back(Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), {0, 0, 4, 4}));
        hand->m_ToPos = {5, 5, 0};
        Step();
    }
    // The times (from now, in seconds) at which the hand's picture comes on, over that long.
    std::vector<float> ShownAt(float seconds)
    {
        std::vector<float> times;
        bool shown = image->Enabled();
        const int frames = static_cast<int>(seconds * 60.0f);
        // Counts from 1 because the step comes before the check: a picture that comes on in the
        // first step is timed at 1/60 s.
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            if (image->Enabled() && !shown)
                times.push_back(static_cast<float>(frame) / 60.0f);
            shown = image->Enabled();
        }
        return times;
    }

    Engine::Image* image = nullptr;
    MakeupGestureMove* hand = nullptr;
};

TEST_F(MakeupGestureTest, ThreePassesThenAPauseOfFiveSecondsAndStopPutsTheHandBack)
{
    // Switched off first, so that the picture being on after StartGesture can only be the work of
    // the first pass.
    image->SetEnabled(false);
    hand->StartGesture(false);
    EXPECT_TRUE(image->Enabled()) << "without the first wait the first pass starts at once";
    // One second into the pass lies after the 0.4 s of frames and before the way back at 1.1 s, so
    // the hand must be standing at its goal.
    Seconds(1);
    EXPECT_EQ(hand->GetTransform().Position(), (Vector3{5, 5, 0})) << "the slide reached the face";

    // Times count from 1 s after the start. Passes begin at 1.3 and 2.6 s, giving 0.3 and 1.6; the
    // third ends at 3.9 s, and with the 5 s pause the next begin at 8.9 and 10.2 s, giving 7.9 and
    // 9.2.
    const std::vector<float> shown = ShownAt(10);
    // Passes start every 1.3 s; the fourth after the 5 s pause; each wait may end a frame late.
    const float expected[] = {0.3f, 1.6f, 7.9f, 9.2f};
    ASSERT_EQ(shown.size(), std::size(expected));
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i], expected[i], 0.15f) << i;

    // About 0.8 s into the fifth pass, so the hand is away from home and has to be put back from
    // the middle of a movement.
    hand->stop();
    EXPECT_EQ(hand->GetTransform().Position(), (Vector3{1, 1, 0}));
    EXPECT_FALSE(image->Enabled());
    EXPECT_FALSE(hand->IsPlaying());
}

TEST_F(MakeupGestureTest, TheManagerAimsAtTheCategorysAnchorAndStartsFromTheNearestItemAfterARelease)
{
    SceneObject* go = SceneObject::Create("Gestures");
    go->GetTransform().SetPosition({0, 2, 0});
    auto* manager = go->AddComponent<MakeupGestureManager>();
    manager->makeupGestureMove = hand;
    const auto anchor = [](const char* name, float x) {
        SceneObject* a = SceneObject::Create(name);
        a->GetTransform().SetPosition({x, 0, 0});
        return &a->GetTransform();
    };
    manager->m_EyeBrowPos = anchor("brow", 10);
    manager->m_EyePos = anchor("eye", 20);
    manager->m_LipPos = anchor("lip", 30);
    manager->m_CheekPos = anchor("cheek", 40);
    manager->m_PaintPos = anchor("paint", 50);
    // Each anchor has its own x, so the goal names the anchor. Painting, Beards and Hair share the
    // paint anchor.
    const std::pair<WeppMakeupCategory, float> aims[] = {
        {WeppMakeupCategory::Eyebrow, 10},  {WeppMakeupCategory::Eyecolor, 20},  {WeppMakeupCategory::Eyelash, 20},
        {WeppMakeupCategory::Eyeline, 20},  {WeppMakeupCategory::Eyeshadow, 20}, {WeppMakeupCategory::Lipgloss, 30},
        {WeppMakeupCategory::Lipstick, 30}, {WeppMakeupCategory::Cheek, 40},     {WeppMakeupCategory::Painting, 50},
        {WeppMakeupCategory::Beards, 50},   {WeppMakeupCategory::Hair, 50},
    };
    for (const auto& [category, x] : aims) {
        manager->InitTargetPosition(category);
        EXPECT_EQ(hand->m_ToPos, (Vector3{x, 0, 0})) << Quorvane::ToString(category);
    }

    EXPECT_EQ(manager->InitStartPosition(), nullptr);
    const auto item = [&manager](float y) {
        SceneObject* i = SceneObject::Create("item");
        i->GetTransform().SetPosition({7, y, 0});
        auto* button = i->AddComponent<MakeupItemButton>();
        manager->itemDataList.emplace_back(button);
        return button;
    };
    // The manager stands at y = 2 and all items at x = 7, so the heights 5, 1 and 3 are 3, 1 and 1
    // away vertically. The last two tie, and the earlier one in the list must win.
    item(5);
    MakeupItemButton* nearest = item(1);
    item(3);
    EXPECT_EQ(manager->InitStartPosition(), nearest) << "the first of equal distances";

    manager->OnSceneUP();
    EXPECT_TRUE(hand->IsPlaying());
    // Used here just to let time pass; its result is dropped. By then the hand has left its home
    // at (1, 1, 0) for the nearest item.
    ShownAt(3.1f);
    EXPECT_EQ(hand->GetTransform().Position(), (Vector3{7, 1, 0}));
    manager->OnSceneDown();
    EXPECT_FALSE(hand->IsPlaying());
}

// The tip follows a bone, so it runs on the role fixture, which supplies the role control and
// Make() for a character with a skeleton.
class MakeupPaintingTipTest : public Testing::RoleTest {};

TEST_F(MakeupPaintingTipTest, TheTipFollowsTheCurrentRolesHeadAndShowsItsMarkerOnlyWhileEnabled)
{
    SceneObject* go = SceneObject::Create("Tip");
    // Kept inactive until roleControl is set, since enabling the tip is what makes it look for the
    // head.
    go->SetActive(false);
    auto* tip = go->AddComponent<MakeupPaintingTip>();
    tip->roleControl = control;
    SceneObject* mark = SceneObject::Create("Mark");
    mark->GetTransform().SetParent(&go->GetTransform(), false);
    auto* marker = mark->AddComponent<Engine::MeshRenderer>();
    marker->SetEnabled(false);

    go->SetActive(true);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "no head bone")) << "no current role yet";
    EXPECT_FALSE(marker->Enabled());
    // The bone is looked up on enabling, so the tip has to be switched off and on again to find
    // the role set below.
    go->SetActive(false);

    Quorvane::WeppRoleEntity* anna = Make("Wepp", "Anna");
    ASSERT_NE(anna, nullptr);
    control->CurRole = anna;
    Engine::Transform* head = anna->Body()->GetBone(WeppRoleBoneID::Head);
    ASSERT_NE(head, nullptr);
    head->SetPosition({1, 2, 3});
    go->SetActive(true);
    // No frame has passed since activation: the tip takes the head's place on enabling, not one
    // step later.
    EXPECT_EQ(tip->GetTransform().Position(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(marker->Enabled());
    head->SetPosition({4, 5, 6});
    Step();
    EXPECT_EQ(tip->GetTransform().Position(), (Vector3{4, 5, 6})) << "followed once a frame";
    go->SetActive(false);
    // Reads the renderer's own flag, which deactivating the parent would not clear, so the tip
    // must have switched the marker off itself.
    EXPECT_FALSE(marker->Enabled());
}

} // namespace
