/*
 * Drives the nail screen through tabs, items, taps and the state button, and reads the results
 * from the camera's position, the record, the character's clip and the star signal. Tests on the
 * built screen begin with Open, which calls Init, and use Settle after a tab change to let the
 * list load and the camera arrive. Time is counted in frames at 60 a second, so a test often steps
 * to the frame before an event, sees that nothing has happened yet, and steps once more. The last
 * test has no built screen and fills the component's fields from a JSON template instead.
 */
#include "game/scenes/nails/NailUIControl.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/nails/NailCategoryButton.h"
#include "game/scenes/nails/NailClearButton.h"
#include "game/scenes/nails/NailGuideControl.h"
#include "game/scenes/nails/NailItemButton.h"
#include "game/scenes/nails/NailItemTag.h"
#include "game/scenes/nails/NailStateButton.h"
#include "game/scenes/nails/QzNailControl.h"
#include "game/shell/ProgressModule.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppGestureSignals.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "studio/ui/QzGuide.h"
#include "studio/ui/WeppScrollControl.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace Game;
using Engine::SceneObject;
using Engine::Vector3;

// The screen with touch, the nail lookup and the cupid-level check observable.
class ScreenUnderTest : public NailUIControl {
public:
    bool touch = true;
    // Counts the calls that switch touch off, which the present value of touch can't show when a
    // test needs to know how often it happened.
    int touchOffs = 0;
    // Null stands for a tap that hits no nail. A value stays until a test changes it, so later
    // taps hit the same nail.
    NailItemTag* nailUnderTap = nullptr;
    std::set<std::string> notGained;

protected:
    void SetTouch(bool enable) override
    {
        touchOffs += enable ? 0 : 1;
        touch = enable;
    }
    NailItemTag* NailUnder(Vector3) const override { return nailUnderTap; }
    // An id not listed counts as gained, so with the empty default no item is left out of a list.
    bool IsItemGained(const std::string& id) const override { return !notGained.contains(id); }
};

// A salon screen: the main camera at the near anchor, far, work and five finger anchors, a tab list
// and an item list (scroll rectangles over grids), the UI collider, the state button, the hint
// guide with its tapping hand, and the nail guide below the screen.
class NailUIControlTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_camera = SceneObject::Create("Main Camera");
        m_camera->SetTag("MainCamera");
        m_camera->AddComponent<Engine::Camera>();
        m_camera->GetTransform().SetPosition(NearAt);

        SceneObject* object = SceneObject::Create("NailScene");
        m_ui = object->AddComponent<ScreenUnderTest>();
        m_ui->m_CameraNear = Anchor("near", NearAt);
        m_ui->m_CameraFar = Anchor("far", FarAt, {12, 0, 0});
        m_ui->m_CameraWork = Anchor("work", WorkAt);
        for (int finger = 1; finger <= 5; ++finger)
            m_ui->m_FingerNearTrans.push_back(Anchor("finger", FingerAt(finger)));
        m_ui->AbsPos = Anchor("abs", {0, -140, 0});
        m_ui->m_CategoryScroll = List("tabs", true);
        m_ui->m_ItemScroll = List("items", false);
        m_ui->m_UICollider = SceneObject::Create("UICollider");

        m_state = SceneObject::Create("state")->AddComponent<NailStateButton>();
        m_state->recordStateModel = m_record;
        m_ui->m_StateButton = m_state;

        m_hint = SceneObject::Create("UI_Guide")->AddComponent<Quorvane::QzGuideManager>();
        m_tapHand = SceneObject::Create("hand_click");
        // Starts hidden, so an active hand means that a hint has been shown.
        m_tapHand->SetActive(false);
        m_hint->m_HandClick = m_tapHand;
        m_ui->m_GuideManager = m_hint;

        SceneObject* guide = SceneObject::Create("guide");
        guide->GetTransform().SetParent(&object->GetTransform(), false);
        guide->AddComponent<NailGuideControl>();

        m_ui->recordStateModel = m_record;
        m_ui->generateStarSingal = m_stars;
        m_ui->tapGestureSignal = m_taps;
        m_ui->m_DownSingal = m_downs;
        m_ui->m_UpEventSingal = m_ups;
        m_ui->AddListeners(); // what registering with the scene's context does
        m_stars->AddListener([this](int count, int value, Vector3 at) { m_starred.emplace_back(count, value, at); });

        SceneObject* girl = SceneObject::Create("girl");
        girl->AddComponent<Engine::Animator>();
        m_role = girl->AddComponent<Quorvane::WeppRoleEntity>();
        // Set before Init, so that the screen finds a callback already there and has to keep it
        // working when it hooks in its own.
        m_role->Animation()->m_OnFinishAnimation = [this](std::shared_ptr<Quorvane::QzAnimationData>) {
            ++m_earlierFinishes;
        };
        m_nails = SceneObject::Create("hand_001")->AddComponent<QzNailControl>();
        m_nailTag = SceneObject::Create("nail_3")->AddComponent<NailItemTag>();
        m_nailTag->index = 3;
        Step();
    }

    // Each view has its own position, so the camera's place alone tells which view it reached.
    // FingerAt(3), for example, is (3, 0, -3).
    static constexpr Vector3 NearAt{0, 0, -10};
    static constexpr Vector3 FarAt{0, 0, -20};
    static constexpr Vector3 WorkAt{0, 1, -8};
    static Vector3 FingerAt(int finger) { return {static_cast<float>(finger), 0, -3}; }

    static Engine::Transform* Anchor(const char* name, Vector3 at, Vector3 euler = {})
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        object->GetTransform().SetEulerAngles(euler);
        return &object->GetTransform();
    }

    static Quorvane::WeppScrollControl* List(const char* name, bool horizontal)
    {
        SceneObject* list = SceneObject::Create(name);
        list->AddComponent<Engine::RectTransform>()->SetSizeDelta({600, 400});
        auto* scroll = list->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(!horizontal);
        SceneObject* content = SceneObject::Create("Grid");
        content->GetTransform().SetParent(&list->GetTransform(), false);
        auto* rect = content->AddComponent<Engine::RectTransform>();
        // Both anchors are the same point, so the size is 600 by 400 as set and does not stretch
        // with the parent. With the pivot at the top left, a larger size extends the content to
        // the right and down.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({600, 400});
        content->AddComponent<Engine::GridLayoutGroup>();
        scroll->SetContent(rect);
        return list->AddComponent<Quorvane::WeppScrollControl>();
    }

    // Init as the scene calls it, then the frames until the tabs and the Shape list are in (and a
    // 1.2 s camera move has ended).
    void Open()
    {
        m_ui->Init(m_role, m_nails);
        Settle();
    }
    // 75 frames are 1.25 s, three frames more than the 72 of the 1.2 s move, the longest one in
    // these tests.
    void Settle() { Step(75); }

    std::vector<NailItemButton*> Items() const
    {
        std::vector<NailItemButton*> items;
        Engine::Transform& grid = m_ui->m_ItemScroll->GridGroup()->GetTransform();
        // Walks the grid's children in order and passes over those without an item button.
        // NailClearButton derives from NailItemButton, so the clear cell is in the result too, as
        // its last entry once the list is complete.
        for (int i = 0; i < grid.ChildCount(); ++i)
            if (auto* button = grid.GetChild(i)->GetSceneObject().GetComponent<NailItemButton>())
                items.push_back(button);
        return items;
    }
    std::vector<std::string> TabNames() const
    {
        std::vector<std::string> names;
        Engine::Transform& grid = m_ui->m_CategoryScroll->GridGroup()->GetTransform();
        for (int i = 0; i < grid.ChildCount(); ++i)
            names.push_back(grid.GetChild(i)->GetSceneObject().Name());
        return names;
    }
    void Click(NailCategory category)
    {
        NailCategoryButton* tab = m_ui->CategoryButton(category);
        // An ASSERT in a helper returns from the helper, not from the test: a missing tab is
        // reported and the click is left out, while the test goes on.
        ASSERT_NE(tab, nullptr) << ToString(category);
        m_ui->OnCategoryClick(tab);
    }
    // Guide, then a tap on finger 3, then the frames of the zoom.
    void ZoomOnFinger()
    {
        // Expects the screen in the Hand state, where the state button leads to Guide, the state
        // that accepts a nail tap. The 61 frames are one more than the zoom's 60. The nail stays
        // under the tap afterwards.
        m_ui->OnStateClick();
        m_ui->nailUnderTap = m_nailTag;
        m_taps->Dispatch(Platform::Gestures::TapGesture{});
        Step(61);
    }
    // The clip the character was last asked to play.
    std::string LastClip() const
    {
        const auto& data = m_role->Animation()->CurrAnimData();
        return data ? data->AnimName : std::string();
    }
    static bool Near(Vector3 a, Vector3 b) { return (a - b).Magnitude() < 1e-3f; }
    Vector3 CameraAt() const { return m_camera->GetTransform().Position(); }

    SceneObject* m_camera = nullptr;
    ScreenUnderTest* m_ui = nullptr;
    Quorvane::WeppRoleEntity* m_role = nullptr;
    int m_earlierFinishes = 0;
    NailStateButton* m_state = nullptr;
    Quorvane::QzGuideManager* m_hint = nullptr;
    SceneObject* m_tapHand = nullptr;
    QzNailControl* m_nails = nullptr;
    NailItemTag* m_nailTag = nullptr;
    std::shared_ptr<GameRecordStateModel> m_record = std::make_shared<GameRecordStateModel>();
    std::shared_ptr<GenerateStarSingal> m_stars = std::make_shared<GenerateStarSingal>();
    std::shared_ptr<Quorvane::TapGestureSignal> m_taps = std::make_shared<Quorvane::TapGestureSignal>();
    std::shared_ptr<Quorvane::DownEventSignal> m_downs = std::make_shared<Quorvane::DownEventSignal>();
    std::shared_ptr<Quorvane::UpEventSignal> m_ups = std::make_shared<Quorvane::UpEventSignal>();
    std::vector<std::tuple<int, int, Vector3>> m_starred;
};

TEST_F(NailUIControlTest, TheTabsComeInOrderWithTheirVideoLocksAndShapeOpensFirst)
{
    Open();
    EXPECT_EQ(TabNames(),
              (std::vector<std::string>{"nailsalon_shape", "nailsalon_nailcolor", "nailsalon_pattern",
                                        "nailsalon_rhinestones", "nailsalon_ring", "nailsalon_accessories"}));
    for (NailCategory category : NailUIControl::CategoryOrder)
        EXPECT_EQ(m_ui->CategoryButton(category)->IsLocked(), NailUIControl::IsVideoLocked(category))
            << ToString(category);
    ASSERT_NE(m_ui->SelectedCategoryButton(), nullptr);
    EXPECT_EQ(m_ui->SelectedCategoryButton()->category(), NailCategory::Shape);
    EXPECT_EQ(m_ui->State(), NailButtonState::Hand);
    // The state button shows where a click leads, not where the screen is: Finger while the screen
    // is in Hand, and Hand once a finger is zoomed.
    EXPECT_EQ(m_state->State(), NailButtonState::Finger);
    EXPECT_TRUE(m_state->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(m_ui->m_UICollider->ActiveSelf());
    EXPECT_NE(m_ui->GuideControl(), nullptr) << "found among the screen's children";
    // Scrolling of the item list is off while a list loads, so enabled means that loading has
    // ended.
    EXPECT_TRUE(m_ui->m_ItemScroll->ScrollRect()->Enabled());
}

TEST_F(NailUIControlTest, ItemsNotYetWonAreLeftOutAndTheClearButtonIsTheLastCell)
{
    m_ui->notGained = {"Shape_003", "Polish_002", "Polish_024"};
    Open();
    struct Case {
        NailCategory category;
        std::vector<int> indices;
        int clearIndex;
    };
    // The Polish indices from 1 to the count without the two not won, built from the count so that
    // the expectation follows a change in it.
    std::vector<int> polish;
    for (int index = 1; index <= NailCategoryExtensions::GetCount(NailCategory::Polish); ++index)
        if (index != 2 && index != 24)
            polish.push_back(index);
    // Shape starts at 2 because its index 1 belongs to the clear button; 3 is not won, which
    // leaves 2, 4, 5 and 6. Polish has its clear button at 0, so its items start at 1. Shape comes
    // a second time because the first click finds it already selected and loads nothing, while the
    // last one loads it over the Polish list.
    const std::vector<Case> cases = {{NailCategory::Shape, {2, 4, 5, 6}, 1},
                                     {NailCategory::Polish, polish, 0},
                                     {NailCategory::Shape, {2, 4, 5, 6}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.category));
        Click(c.category);
        Settle();
        const std::vector<NailItemButton*> items = Items();
        ASSERT_EQ(items.size(), c.indices.size() + 1);
        for (size_t i = 0; i < c.indices.size(); ++i) {
            EXPECT_EQ(items[i]->Data().texture_index, c.indices[i]);
            EXPECT_EQ(items[i]->GetSceneObject()->Name(), items[i]->Data().key);
            EXPECT_EQ(dynamic_cast<NailClearButton*>(items[i]), nullptr);
            EXPECT_EQ(items[i]->m_NailControl, m_nails);
            EXPECT_EQ(items[i]->m_GuideContorl, m_ui->GuideControl());
        }
        ASSERT_NE(dynamic_cast<NailClearButton*>(items.back()), nullptr);
        Engine::GridLayoutGroup& grid = *m_ui->m_ItemScroll->GridGroup();
        const float width = grid.GetSceneObject()->GetComponent<Engine::RectTransform>()->GetRect().width;
        float height = 0;
        // Computes the height for exactly the cells now in the grid, the clear cell included.
        // Cells still counted from the tab before, such as the longer Polish list, would make the
        // grid taller than this.
        ASSERT_TRUE(
            Quorvane::WeppScrollControl::ContentSize(false, true, grid, width, static_cast<int>(items.size()), height));
        EXPECT_FLOAT_EQ(grid.GetSceneObject()->GetComponent<Engine::RectTransform>()->GetRect().height, height)
            << "the list is sized for its own items only";
        EXPECT_EQ(items.back()->Data().category, c.category);
        EXPECT_EQ(items.back()->Data().texture_index, c.clearIndex);
        EXPECT_EQ(items.back()->m_NailControl, m_nails);
    }
}

TEST_F(NailUIControlTest, SelectingTheSelectedTabAgainDoesNothing)
{
    Open();
    // Pointers are kept, not keys: a reload would build new buttons with the same keys, and a
    // comparison of keys would miss it.
    const std::vector<NailItemButton*> before = Items();
    Click(NailCategory::Shape);
    // Asked before any frame has passed, since a reload started by the click would be over after
    // Settle.
    EXPECT_TRUE(m_ui->m_ItemScroll->ScrollRect()->Enabled()) << "no reload started";
    Settle();
    EXPECT_EQ(Items(), before);
}

TEST_F(NailUIControlTest, AnItemKeyPaysOncePerVisit)
{
    Open();
    std::vector<NailItemButton*> items = Items();
    ASSERT_GE(items.size(), 3u);
    // A click finishes an item at once; a drag finishes it through the same callback.
    items[0]->OnClick();
    // The second click finishes the same key and pays nothing; the callback below finishes another
    // key and pays once. Three finishes therefore give two stars.
    items[0]->OnClick();
    items[1]->onItemFinished(items[1]);
    const int level = m_record->CupidLevel();
    const std::tuple<int, int, Vector3> star{CupidLevelConfig::GetItemTaskCount(level),
                                             static_cast<int>(CupidLevelConfig::GetItemTaskRate(level)),
                                             Vector3::Zero()};
    EXPECT_EQ(m_starred, (std::vector<std::tuple<int, int, Vector3>>{star, star}));

    // The next visit: the scene sets the screen up again.
    Open();
    // Setting up again has forgotten the keys already paid, so the first item pays once more and
    // the total goes from 2 to 3.
    m_ui->OnItemFinished(Items()[0]);
    EXPECT_EQ(m_starred.size(), 3u);
}

TEST_F(NailUIControlTest, TheHandGoesGuideFingerHandWithTheCameraMovesAndInputBlockedMeanwhile)
{
    Open();
    EXPECT_EQ(LastClip(), "hand01");
    m_ui->OnStateClick();
    EXPECT_EQ(m_ui->State(), NailButtonState::Guide);
    EXPECT_TRUE(m_ui->TapEnable());
    // nailUnderTap is still null here, so the tap reaches the screen but finds no nail.
    m_taps->Dispatch(Platform::Gestures::TapGesture{});
    EXPECT_EQ(m_ui->State(), NailButtonState::Guide) << "a tap that hits no nail is ignored";

    m_ui->nailUnderTap = m_nailTag;
    m_taps->Dispatch(Platform::Gestures::TapGesture{});
    EXPECT_EQ(m_ui->State(), NailButtonState::Finger);
    EXPECT_FALSE(m_ui->TapEnable());
    EXPECT_EQ(m_record->CurSelectFinger(), 3);
    // The record counts fingers from 1 and the index counts from 0, like the list of finger
    // anchors: finger 3 is index 2.
    EXPECT_EQ(m_ui->CurSelectFingerIndex(), 2);
    EXPECT_EQ(m_ui->HandState(), NailHandState::Open);
    EXPECT_EQ(m_nails->HandState(), NailHandState::Open);
    EXPECT_EQ(LastClip(), "hand_open");
    EXPECT_EQ(m_state->State(), NailButtonState::Hand);
    EXPECT_EQ(m_record->CurSelectFinger(), 3) << "the state button leading back keeps the finger";

    // The finger zoom takes 1 s: 60 frames; input stays blocked until then and the state button waits.
    Step(59);
    // Frame 59 of 60: still moving, with touch off and the UI collider active, so input is held
    // back in two ways.
    EXPECT_TRUE(m_ui->CameraInMove());
    EXPECT_FALSE(m_ui->touch);
    EXPECT_TRUE(m_ui->m_UICollider->ActiveSelf());
    m_ui->OnStateClick();
    EXPECT_EQ(m_ui->State(), NailButtonState::Finger) << "ignored while the camera moves";
    Step();
    EXPECT_FALSE(m_ui->CameraInMove());
    EXPECT_TRUE(m_ui->touch);
    EXPECT_FALSE(m_ui->m_UICollider->ActiveSelf());
    EXPECT_TRUE(Near(CameraAt(), FingerAt(3)));

    m_ui->OnStateClick();
    EXPECT_EQ(m_ui->State(), NailButtonState::Hand);
    EXPECT_EQ(m_ui->HandState(), NailHandState::Close);
    EXPECT_EQ(m_nails->HandState(), NailHandState::Close);
    EXPECT_EQ(LastClip(), "hand_close");
    // -1 stands for no chosen finger. The way back clears it when the move starts, not when the
    // camera arrives.
    EXPECT_EQ(m_record->CurSelectFinger(), -1);
    EXPECT_EQ(m_state->State(), NailButtonState::Finger);
    Step(59);
    EXPECT_TRUE(m_ui->CameraInMove());
    Step();
    EXPECT_FALSE(m_ui->CameraInMove());
    EXPECT_TRUE(m_ui->touch);
    EXPECT_TRUE(Near(CameraAt(), NearAt));

    // From the guide the state button only goes back.
    m_ui->OnStateClick();
    // The click before went to Guide and this one goes back to Hand; no nail was tapped, so no
    // zoom comes in between.
    m_ui->OnStateClick();
    EXPECT_EQ(m_ui->State(), NailButtonState::Hand);
    EXPECT_FALSE(m_ui->TapEnable());
}

TEST_F(NailUIControlTest, ANailTabKeepsTheCameraOnTheFingerButRingClosesTheHandAndGoesNear)
{
    Open();
    ZoomOnFinger();
    ASSERT_TRUE(Near(CameraAt(), FingerAt(3)));

    Click(NailCategory::Polish);
    Settle();
    EXPECT_EQ(m_ui->State(), NailButtonState::Finger);
    EXPECT_EQ(m_ui->HandState(), NailHandState::Open);
    EXPECT_EQ(m_record->CurSelectFinger(), 3);
    EXPECT_TRUE(Near(CameraAt(), FingerAt(3)));
    EXPECT_TRUE(m_state->GetSceneObject()->ActiveSelf());

    // The zoom has already switched touch off, so the count is compared with its value from before
    // the click: one click on Ring adds exactly one.
    const int touchOffs = m_ui->touchOffs;
    Click(NailCategory::Ring);
    EXPECT_EQ(m_ui->State(), NailButtonState::Hand);
    EXPECT_EQ(m_ui->HandState(), NailHandState::Close);
    EXPECT_EQ(LastClip(), "hand_close");
    EXPECT_EQ(m_nails->HandState(), NailHandState::Close);
    EXPECT_EQ(m_record->CurSelectFinger(), -1);
    EXPECT_FALSE(m_state->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(m_state->State(), NailButtonState::Finger);
    EXPECT_EQ(m_ui->touchOffs, touchOffs + 1);
    // The near view is 1.2 s away: 72 frames.
    Step(71);
    EXPECT_TRUE(m_ui->CameraInMove());
    EXPECT_FALSE(m_ui->touch);
    Step();
    EXPECT_FALSE(m_ui->CameraInMove());
    EXPECT_TRUE(m_ui->touch);
    EXPECT_TRUE(Near(CameraAt(), NearAt));
}

TEST_F(NailUIControlTest, TheCharactersEarlierFinishCallbackStillRunsAndTheHookGoesWithTheListeners)
{
    Open();
    Quorvane::QzCharacterAnimation* animation = m_role->Animation();
    // Called by hand with null data, which the screen's hook has to cope with while still passing
    // the call on.
    animation->m_OnFinishAnimation(nullptr);
    EXPECT_EQ(m_earlierFinishes, 1);
    Open(); // a second set-up hooks once more, on top
    m_ui->RemoveListeners();
    animation->m_OnFinishAnimation(nullptr);
    // One more than before, not two: after two set-ups the earlier callback is still reached once
    // per finish.
    EXPECT_EQ(m_earlierFinishes, 2);
}

TEST_F(NailUIControlTest, ATabChangeOutOfTheGuideRefusesNailTaps)
{
    Open();
    m_ui->OnStateClick();
    ASSERT_EQ(m_ui->State(), NailButtonState::Guide);
    Click(NailCategory::Polish);
    EXPECT_EQ(m_ui->State(), NailButtonState::Hand);
    EXPECT_FALSE(m_ui->TapEnable());
    // A nail is put under the tap, so the refusal comes from the state and not from a tap that
    // misses.
    m_ui->nailUnderTap = m_nailTag;
    m_taps->Dispatch(Platform::Gestures::TapGesture{});
    EXPECT_EQ(m_ui->State(), NailButtonState::Hand);
    EXPECT_EQ(m_record->CurSelectFinger(), -1);
}

TEST_F(NailUIControlTest, BraceletsAndThePhotoGoToTheFarViewAndThePhotoKeepsTouchOff)
{
    Open();
    Click(NailCategory::Bracelets);
    EXPECT_FALSE(m_state->GetSceneObject()->ActiveSelf());
    Step(72);
    EXPECT_TRUE(Near(CameraAt(), FarAt));
    EXPECT_EQ(m_ui->CameraState(), m_ui->m_CameraFar.Get());
    EXPECT_TRUE(m_ui->touch);

    int photos = 0;
    m_ui->MoveToTakePhotoPos([&] { ++photos; });
    // The callback has run inside the call, with no frame stepped, because the camera has no way
    // left to go.
    EXPECT_EQ(photos, 1) << "already at the far view";

    Click(NailCategory::Polish);
    Settle();
    ASSERT_TRUE(Near(CameraAt(), NearAt));
    ZoomOnFinger();
    m_ui->MoveToTakePhotoPos([&] { ++photos; });
    // The photo ends the finger view at once: the hand closes, the finger is cleared and the state
    // button disappears, while the camera still needs 72 frames to the far view. The callback
    // waits for that arrival.
    EXPECT_EQ(m_ui->HandState(), NailHandState::Close);
    EXPECT_EQ(m_record->CurSelectFinger(), -1);
    EXPECT_EQ(m_ui->State(), NailButtonState::Hand);
    EXPECT_FALSE(m_state->GetSceneObject()->ActiveSelf());
    Step(71);
    EXPECT_EQ(photos, 1);
    Step();
    EXPECT_EQ(photos, 2);
    EXPECT_TRUE(Near(CameraAt(), FarAt));
    EXPECT_FALSE(m_ui->CameraInMove());
    EXPECT_FALSE(m_ui->m_UICollider->ActiveSelf());
    EXPECT_FALSE(m_ui->touch) << "the scene gives touch back after the photo";
}

TEST_F(NailUIControlTest, UsingAnItemGoesToTheWorkViewAndBackButNotWhileOnAFinger)
{
    Open();
    m_ui->OnItemWork(NailCategory::Polish, true);
    // 18 frames are 0.3 s at 60 frames a second, a much shorter move than a change of view by tab.
    Step(18);
    EXPECT_TRUE(Near(CameraAt(), WorkAt));
    EXPECT_EQ(m_ui->CameraState(), m_ui->m_CameraWork.Get());
    m_ui->OnItemWork(NailCategory::Polish, false);
    Step(18);
    EXPECT_TRUE(Near(CameraAt(), NearAt));
    EXPECT_EQ(m_ui->CameraState(), m_ui->m_CameraNear.Get());

    ZoomOnFinger();
    m_ui->OnItemWork(NailCategory::Polish, true);
    Step(18);
    EXPECT_TRUE(Near(CameraAt(), FingerAt(3)));
}

TEST_F(NailUIControlTest, AMoveCutShortByAnItemGivesTheInputBack)
{
    Open();
    Click(NailCategory::Bracelets);
    // Ten of the 72 frames, so the move to the far view is cut off early. Its normal end, which
    // gives the input back, is then not reached, and the interruption has to do that instead.
    Step(10);
    ASSERT_TRUE(m_ui->CameraInMove());
    m_ui->OnItemWork(NailCategory::Polish, true);
    // Asked without a frame in between: the item's own move has begun, and it does not block
    // input.
    EXPECT_FALSE(m_ui->CameraInMove());
    EXPECT_TRUE(m_ui->touch);
    EXPECT_FALSE(m_ui->m_UICollider->ActiveSelf());
}

TEST_F(NailUIControlTest, TheHintHandTapsTheItemNearestTheMarkAfterATabChangeAndAfterAFingerLifts)
{
    Open();
    // Items 50 apart in height: the fourth, at -150, is nearest the mark at -140.
    auto place = [this] {
        // At 50 apart the third item is at -100, 40 from the mark, and the fourth at -150, 10 from
        // it. Without these positions the choice would depend on the grid's layout.
        const std::vector<NailItemButton*> items = Items();
        for (size_t i = 0; i < items.size(); ++i)
            items[i]->GetTransform().SetPosition({0, -50.0f * static_cast<float>(i), 0});
        return items;
    };
    Click(NailCategory::Polish);
    std::vector<NailItemButton*> items;
    // The first hint 1.5 s after the tab change: 90 frames; the new list is in by then.
    Step(60);
    items = place();
    // 60 + 29 = 89 frames, one short of the 1.5 s.
    Step(29);
    EXPECT_FALSE(m_tapHand->ActiveSelf());
    Step();
    ASSERT_TRUE(m_tapHand->ActiveSelf());
    EXPECT_TRUE(Near(m_tapHand->GetTransform().Position(), items[3]->GetTransform().Position()));

    // Finger down hides it and stops the routine; finger up brings it back 5 s later, then every 14 s.
    m_downs->Dispatch(Platform::Gestures::FingerDownEvent{});
    EXPECT_FALSE(m_tapHand->ActiveSelf());
    EXPECT_FALSE(m_ui->HintRunning());
    m_ups->Dispatch(Platform::Gestures::FingerUpEvent{});
    // A second lift with no press in between leaves the timing below unchanged.
    m_ups->Dispatch(Platform::Gestures::FingerUpEvent{});
    Step(299);
    EXPECT_FALSE(m_tapHand->ActiveSelf());
    Step();
    EXPECT_TRUE(m_tapHand->ActiveSelf());
    // Hidden by the test itself, so that an active hand later on proves a new hint and not a
    // leftover of the last one.
    m_tapHand->SetActive(false);
    Step(14 * 60 - 1);
    EXPECT_FALSE(m_tapHand->ActiveSelf());
    Step();
    EXPECT_TRUE(m_tapHand->ActiveSelf());
}

// Kept apart from the fixture above, whose SetUp assigns the fields in code; here each one has to
// come from the template.
class NailUIControlFieldsTest : public Testing::EngineTest {};

TEST_F(NailUIControlFieldsTest, TheSceneSetsEveryEditorFieldByItsName)
{
    nlohmann::json children = nlohmann::json::array();
    for (const char* name : {"far", "near", "work", "f1", "f2", "f3", "f4", "f5", "abs", "collider"})
        children.push_back({{"name", name}});
    children.push_back({{"name", "tabs"}, {"components", {{{"type", "WeppScrollControl"}}}}});
    children.push_back({{"name", "items"}, {"components", {{{"type", "WeppScrollControl"}}}}});
    children.push_back({{"name", "guide"}, {"components", {{{"type", "QzGuideManager"}}}}});
    children.push_back({{"name", "state"}, {"components", {{{"type", "NailStateButton"}}}}});
    // There are two kinds of reference: a path alone gives the object itself, as m_UICollider
    // needs, and a path with a component type gives that component on the object.
    auto ref = [](const char* path) { return nlohmann::json{{"ref", path}}; };
    auto component = [&](const char* path, const char* type) {
        return nlohmann::json{{"ref", path}, {"component", type}};
    };
    const nlohmann::json screen = {
        {"name", "NailScene"},
        {"children", children},
        {"components",
         {{{"type", "NailUIControl"},
           {"fields",
            {{"m_UICollider", ref("collider")},
             {"m_CategoryScroll", component("tabs", "WeppScrollControl")},
             {"m_ItemScroll", component("items", "WeppScrollControl")},
             {"m_CameraFar", component("far", "Transform")},
             {"m_CameraNear", component("near", "Transform")},
             {"m_CameraWork", component("work", "Transform")},
             {"m_FingerNearTrans",
              {component("f1", "Transform"), component("f2", "Transform"), component("f3", "Transform"),
               component("f4", "Transform"), component("f5", "Transform")}},
             {"AbsPos", component("abs", "Transform")},
             {"m_GuideManager", component("guide", "QzGuideManager")},
             {"m_StateButton", component("state", "NailStateButton")}}}}}}};
    // The field names in the template have to match the ones the component answers to. A field
    // renamed on one side would stay unset and show up below.
    SceneObject* object = Engine::Instantiate(std::make_shared<Engine::TemplateAsset>("NailScene", screen));
    ASSERT_NE(object, nullptr);
    auto* ui = object->GetComponent<NailUIControl>();
    ASSERT_NE(ui, nullptr);
    // An empty field gives the word "unset" rather than a null access, so the failure shows which
    // field it was and the test goes on. Transforms need their own helper, as their GetSceneObject
    // returns a reference and not a pointer.
    auto named = [](const auto& field) { return field ? field->GetSceneObject()->Name() : std::string("unset"); };
    auto place = [](const Engine::Ref<Engine::Transform>& field) {
        return field ? field->GetSceneObject().Name() : std::string("unset");
    };
    ASSERT_NE(ui->m_UICollider, nullptr);
    EXPECT_EQ(ui->m_UICollider->Name(), "collider");
    EXPECT_EQ(named(ui->m_CategoryScroll), "tabs");
    EXPECT_EQ(named(ui->m_ItemScroll), "items");
    EXPECT_EQ(place(ui->m_CameraFar), "far");
    EXPECT_EQ(place(ui->m_CameraNear), "near");
    EXPECT_EQ(place(ui->m_CameraWork), "work");
    ASSERT_EQ(ui->m_FingerNearTrans.size(), 5u);
    // With the size checked first, f5 in the last place shows that the list was filled to its end
    // in the template's order.
    EXPECT_EQ(place(ui->m_FingerNearTrans[4]), "f5");
    EXPECT_EQ(place(ui->AbsPos), "abs");
    EXPECT_EQ(named(ui->m_GuideManager), "guide");
    EXPECT_EQ(named(ui->m_StateButton), "state");
}

} // namespace
