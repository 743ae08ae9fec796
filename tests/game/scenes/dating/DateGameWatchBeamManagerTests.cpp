// The onlookers' watch beams, on the stepped engine with the shipped "BeamRoot" and "BeamItemRoot"
// on a camera canvas ten units in front of the main camera.

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/scenes/dating/DateGameWatchBeamManager.h"
#include "tests/game/scenes/dating/DateGameWatchTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Game;
using Engine::Vector3;

namespace {

// Fixture for the watch beams. Tests dispatch a head, a time and an offset on one of two signals,
// and the manager gives the beam to an item of its cache. An item counts as taken while
// isBeamShowing is set, so tests step until it clears before they expect the item to be used
// again.
class DateGameWatchBeamManagerTest : public Testing::DateGameWatchTest {
protected:
    void SetUp() override
    {
        DateGameWatchTest::SetUp();
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        // One camera serves as both scene and canvas camera, which puts the canvas plane at the
        // depth of most heads in these tests.
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(10);
        manager = OnCanvas<DateGameWatchBeamManager>(DateGameWatchBeamManager::TemplatePath);
        ASSERT_NE(manager, nullptr);
        manager->mainCamera = camera;
        manager->uiCamera = camera;
        manager->uiCanvas = canvas;
        // The middle of these two heads is (2, 0, 10), the target that the timing test expects.
        manager->kissRoleMainHead = Head("Main", {1, 0.5f, 10});
        manager->kissRoleLessHead = Head("Less", {3, -0.5f, 10});
        manager->WatchBeamSingle = beams;
        manager->RunWatchBeamSingle = runBeams;
        manager->OnRegister();
        Step();
    }
    void TearDown() override
    {
        // Both flags are static and outlive the fixture. Left set by the tutorial test, they would
        // change the beams of whichever test runs next.
        DateGameWatchBeamManager::isSceondFlowGod = false;
        DateGameWatchBeamItem::FlowSceondBeamCanNext = false;
        DateGameWatchTest::TearDown();
    }

    static Engine::Transform* Head(const char* name, Vector3 at)
    {
        Engine::SceneObject* head = Engine::SceneObject::Create(name);
        head->GetTransform().SetPosition(at);
        return &head->GetTransform();
    }
    // Uses at() so that a missing item throws instead of reading past the end of the cache.
    DateGameWatchBeamItem* Item(size_t index) { return manager->_Cache.at(index).Get(); }
    // Frames until the item is free again.
    int FramesUntilClosed(DateGameWatchBeamItem& item)
    {
        int frames = 0;
        // The limit, over 16 seconds at 60 frames a second, turns a beam that never closes into a
        // wrong frame count instead of an endless loop. An item already free gives 0.
        while (item.isBeamShowing && frames < 1000) {
            Step();
            ++frames;
        }
        return frames;
    }
    // Degrees between the item's turn about z and the wanted one, either way round.
    static float TurnApart(const DateGameWatchBeamItem& item, float wanted)
    {
        // Euler angles may come back as 270 where -90 is wanted. DeltaAngle wraps the difference,
        // so the two count as equal.
        return std::fabs(Engine::Mathf::DeltaAngle(item.GetTransform().LocalEulerAngles().z, wanted));
    }

    DateGameWatchBeamManager* manager = nullptr;
    std::shared_ptr<ObserberWatchBeamSingle> beams = std::make_shared<ObserberWatchBeamSingle>();
    std::shared_ptr<RunObserberWatchBeamSingle> runBeams = std::make_shared<RunObserberWatchBeamSingle>();
};

TEST_F(DateGameWatchBeamManagerTest, BeamsShowingTogetherTakeTwoItemsAndALaterOneReusesTheFirst)
{
    Engine::Transform* left = Head("Left", {-2, 0, 10});
    Engine::Transform* right = Head("Right", {2, 0, 10});
    beams->Dispatch(left, 1.0f, Vector3());
    // Dispatched with no Step in between, while the first beam is still showing, so the second one
    // needs an item of its own.
    beams->Dispatch(right, 1.0f, Vector3());
    ASSERT_EQ(manager->_Cache.size(), 2u);
    EXPECT_NE(Item(0), Item(1));
    EXPECT_TRUE(Item(0)->isBeamShowing && Item(1)->isBeamShowing);
    // Both beams last equally long, so waiting for the later one leaves the earlier one closed as
    // well.
    FramesUntilClosed(*Item(1));
    EXPECT_FALSE(Item(0)->isBeamShowing);
    EXPECT_FALSE(Item(0)->m_Beam->ActiveSelf());

    beams->Dispatch(right, 1.0f, Vector3());
    EXPECT_EQ(manager->_Cache.size(), 2u);
    EXPECT_TRUE(Item(0)->isBeamShowing) << "the first free item";
    EXPECT_EQ(Item(0)->OriginTransform.Get(), right);
    EXPECT_FALSE(Item(1)->isBeamShowing);

    beams->Dispatch(nullptr, 1.0f, Vector3());
    EXPECT_EQ(manager->_Cache.size(), 2u) << "no beam without a head";
}

TEST_F(DateGameWatchBeamManagerTest, ANormalBeamGrowsHoldsAndFlattensWithinAFramePlusItsTimes)
{
    struct Case {
        float beamTime;
        float seconds; // grow, hold and close
    };
    // A beam time below the close time holds for no time at all.
    const Case cases[] = {{1.0f, 0.2f + 1.0f}, {2.5f, 0.2f + 2.5f}, {0.1f, 0.2f + 0.2f}};
    Engine::Transform* head = Head("Onlooker", {-2, 0, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beamTime);
        beams->Dispatch(head, c.beamTime, Vector3(5, 5, 5));
        DateGameWatchBeamItem* item = Item(0);
        EXPECT_EQ(item->headBoneOffset, Vector3(0, 0.05f, 0)) << "the signal's offset is not used";
        EXPECT_EQ(item->TargetPosition, Vector3(2, 0, 10)) << "the middle of the couple's heads";
        EXPECT_EQ(item->m_Beam->GetTransform().LocalScale(), Vector3(0, 0, 0));
        // Growth takes 12 frames, so 15 are past its end. In the shortest case the close has begun
        // by then, and the x scale must still be full.
        Step(1 + 14);
        EXPECT_NEAR(item->m_Beam->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "grown";
        const int frames = 15 + FramesUntilClosed(*item);
        EXPECT_NEAR(frames, 1 + c.seconds * 60, 2);
        EXPECT_EQ(item->m_Beam->GetTransform().LocalScale(), Vector3(0, 0, 0));
        EXPECT_FALSE(item->m_Beam->ActiveSelf());
    }
    // Each beam closed before the next was dispatched, so one item served all three.
    EXPECT_EQ(manager->_Cache.size(), 1u);
}

TEST_F(DateGameWatchBeamManagerTest, TheBeamPointsAtTheCoupleOnScreenAndTheRunBeamAlwaysLeft)
{
    // With both heads the same transform, the middle of the couple is that head's place, and
    // moving it alone sets the target.
    manager->kissRoleLessHead = manager->kissRoleMainHead;
    struct Case {
        Vector3 couple;
        float turn;
    };
    // On this screen one unit at ten units' depth is as many pixels across as up.
    const Case cases[] = {{{3, 0, 10}, 0},    {{-3, 0, 10}, 180}, {{0, 2, 10}, 90},
                          {{0, -2, 10}, -90}, {{1, 1, 10}, 45},   {{-1, -1, 10}, -135}};
    // The item's own offset of 0.05 upwards cancels this y of -0.05, so the beam starts at (0, 0,
    // 10) and the wanted turns come out as plain angles, such as 45 degrees towards (1, 1, 10).
    Engine::Transform* head = Head("Onlooker", {0, -0.05f, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        manager->kissRoleMainHead->SetPosition(c.couple);
        beams->Dispatch(head, 0.5f, Vector3());
        EXPECT_LT(TurnApart(*Item(0), c.turn), 0.5f);
        // The item must be free before the next dispatch; otherwise that beam would go to a second
        // item and Item(0) would show the old turn.
        FramesUntilClosed(*Item(0));

        runBeams->Dispatch(head, 0.5f, Vector3());
        EXPECT_LT(TurnApart(*Item(0), 180), 0.01f) << "whatever the couple's place";
        FramesUntilClosed(*Item(0));
    }
}

TEST_F(DateGameWatchBeamManagerTest, TheItemCoversTheHeadOnScreenWhileItsBeamShows)
{
    Engine::Transform* head = Head("Walker", {-3, 2, 12});
    const Vector3 offset(0.1f, 0.3f, 0);
    // A run beam does use the offset of its signal, unlike the normal beam above.
    runBeams->Dispatch(head, 1.0f, offset);
    DateGameWatchBeamItem* item = Item(0);
    for (Vector3 at : {Vector3(-3, 2, 12), Vector3(-1, 1.5f, 12), Vector3(2, -1, 8)}) {
        head->SetPosition(at);
        Step();
        // Compared in pixels because the head and the item lie at different depths. The first
        // point, (-2.9, 2.3, 12) with its offset, is covered from the plane at depth 10 by an item
        // near (-2.42, 1.92, 10).
        const Vector3 seen = camera->WorldToScreenPoint(item->GetTransform().Position());
        const Vector3 wanted = camera->WorldToScreenPoint(at + offset);
        EXPECT_NEAR(seen.x, wanted.x, 0.05f);
        EXPECT_NEAR(seen.y, wanted.y, 0.05f);
        EXPECT_NEAR(seen.z, 10, 1e-3f) << "on the canvas plane";
    }
    FramesUntilClosed(*item);
    const Vector3 rest = item->GetTransform().Position();
    // Moves the head after the close. The exact comparison below would show even a small step
    // towards it.
    head->SetPosition({0, 0, 10});
    Step(3);
    EXPECT_EQ(item->GetTransform().Position(), rest) << "a closed beam follows no more";
}

TEST_F(DateGameWatchBeamManagerTest, AHeadGoneMidBeamLeavesItToCloseAndTheManagerMayGoMidBeam)
{
    Engine::Transform* head = Head("Onlooker", {-2, 0, 10});
    beams->Dispatch(head, 1.0f, Vector3());
    runBeams->Dispatch(Head("Walker", {2, 0, 10}), 5.0f, Vector3());
    Step(20);
    Engine::Object::Destroy(&head->GetSceneObject());
    // A beam of one second lasts about 73 frames, 20 of which have passed. Losing the head must
    // neither cut the beam short nor hold it up.
    EXPECT_NEAR(FramesUntilClosed(*Item(0)), 73 - 20, 2) << "on time without its head";
    EXPECT_TRUE(Item(1)->isBeamShowing);
    // Engine references read as null once their object is destroyed, which a raw pointer cannot
    // show.
    const Engine::Ref<DateGameWatchBeamManager> kept(manager);
    const Engine::Ref<DateGameWatchBeamItem> walkerBeam(Item(1));
    Engine::Object::Destroy(manager->GetSceneObject());
    // The walker's beam of 5 seconds lasts about 313 frames in all, so 360 more outrun whatever it
    // was still waiting for when the manager went.
    Step(6 * 60); // past every wait the beams had left
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_EQ(walkerBeam.Get(), nullptr) << "items go with their manager";
}

TEST_F(DateGameWatchBeamManagerTest, TheTutorialBeamHoldsHalfGrownUntilItMayGoOn)
{
    // Set before the dispatch, so that the beam starts as the tutorial's one.
    DateGameWatchBeamManager::isSceondFlowGod = true;
    beams->Dispatch(Head("Onlooker", {-2, 0, 10}), 1.0f, Vector3());
    DateGameWatchBeamItem* item = Item(0);
    // Six seconds are far beyond the 1.2 seconds of a normal beam with this time, so a beam still
    // showing proves that it waits for the flag and not for a timer.
    Step(60 * 6);
    EXPECT_TRUE(item->isBeamShowing);
    EXPECT_NEAR(item->m_Beam->GetTransform().LocalScale().x, 0.5f, 1e-4f);

    DateGameWatchBeamItem::FlowSceondBeamCanNext = true;
    const int frames = FramesUntilClosed(*item);
    EXPECT_NEAR(frames, 60 * (3 + 0.2f), 3) << "grows over 3 s, then closes";

    // Set once more so that the last check proves the clearing, whatever the finished beam did
    // with the flag.
    DateGameWatchBeamItem::FlowSceondBeamCanNext = true;
    Engine::Object::Destroy(manager->GetSceneObject());
    Step();
    EXPECT_FALSE(DateGameWatchBeamManager::isSceondFlowGod) << "cleared with the manager";
    EXPECT_FALSE(DateGameWatchBeamItem::FlowSceondBeamCanNext) << "cleared with its items";
}

} // namespace
