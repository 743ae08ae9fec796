// How a dating level ends, over a small level built by hand: the win's timing up to its popup and
// the mission's completion, one end per level whatever arrives after it, the lose popup's replay
// and giving up, the last camera move, and the cupid's shot.

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameKissRoleCtrl.h"
#include "game/scenes/dating/DateGameLosePopup.h"
#include "game/scenes/dating/DateGameObserverBase.h"
#include "game/scenes/dating/DateGameObserversServer.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "game/scenes/dating/DateGameSceneManagerBase.h"
#include "game/scenes/dating/DateGameTimeBar.h"
#include "game/scenes/dating/DateGameToolKit.h"
#include "game/scenes/dating/DateGameWinPopup.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "tests/framework/data/EconomyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Game;
using Engine::SceneObject;

namespace {

// The level's own set-up and wiring stay out: the fixture builds and wires what the ends use.
class EndsLevel : public DateGameSceneManagerBase {
public:
    void initScene() override {}
    void initCharacter() override {}
    void initUI() override {}
    void PlayStart() override {}
    void AddListeners() override {}
    void RemoveListeners() override {}
};

// An onlooker whose state the test sets.
class StillObserver : public AbstractDateGameObserver {
public:
    // The routine ends at once, so no state change of its own can overwrite the State a test has
    // set.
    Engine::Routine Run() override { co_return; }
    void Idle() override {}
    void Warning() override {}
    void PrepObserve() override {}
    void Observe() override {}
    void OnCatch() override {}
    void OnFinish() override {}
};

// With false the child keeps its local values, so a new object lands at its parent's origin
// instead of holding its place in the world.
SceneObject* Child(SceneObject* parent, const std::string& name)
{
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
}

// The true includes inactive objects, so a popup that exists but is still hidden is counted too.
template <class T> int CountUnder(SceneObject* parent)
{
    return static_cast<int>(parent->GetComponentsInChildren<T>(true).size());
}

class DateGameEndsTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        record = Get<GameRecordStateModel>();
        record->SetIsFirstTaskComplete(true);
        // A known start that is not zero: a win must take it from 3 to exactly 4, and a second
        // count would show as 5.
        record->SetDateGameFinishedTimes(3);
        global = std::make_shared<GameGlobalData>();
        global->SetCurSceneID(WeppSceneID::DateGame_Park);

        MissionController& missions = MissionController::GetInstance();
        // The provider and the factory are set before the mission is made, so the mission comes
        // from this factory with an id known from its slot, such as 40 for slot 0.
        missions.SetRecordProvider([this] { return record; });
        MissionController::SetMissionFactory([](int slot, bool) {
            auto mission = std::make_shared<MissionData>();
            mission->m_id = slot + 40;
            return mission;
        });
        missions.Init();
        missions.HandleCreateMission();
        ASSERT_NE(missions.GetCurMissionData(), nullptr);
    }
    void TearDown() override
    {
        // The controller is a singleton and outlives the fixture, while the provider holds this
        // fixture's pointer. Both hooks are cleared so that later tests do not call into a dead
        // object.
        MissionController::SetMissionFactory(nullptr);
        MissionController::GetInstance().SetRecordProvider(nullptr);
        EconomyTest::TearDown();
    }

    // A level with its couple's control, onlookers' server, meter, timer, popup parent, cameras
    // (the scene's and the cupid's in one place, looking down -z from z 10) and a cupid.
    EndsLevel* MakeLevel()
    {
        SceneObject* root = SceneObject::Create("DateGame_Park");
        level = root->AddComponent<EndsLevel>();
        level->recordStateModel = record;
        level->gameGlobalData = global;
        level->RoleCtrl = root->AddComponent<DateGameKissRoleCtrl>();
        level->ObserversServer = root->AddComponent<DateGameObserversServer>();
        level->TimeBar = root->AddComponent<DateGameTimeBar>();
        SceneObject* meter = Child(root, "Meter");
        auto* bar = meter->AddComponent<DateGameProcressBar>();
        bar->m_BarImage = Child(meter, "Fill")->AddComponent<Engine::Image>();
        bar->m_RootTrans = &meter->GetTransform();
        level->ProcressBar = bar;
        popups = Child(root, "Popups");
        level->m_ResultPopup = &popups->GetTransform();
        for (auto* field : {&level->m_MainCamera, &level->m_CupidCamera}) {
            SceneObject* eye = SceneObject::Create("Camera");
            eye->GetTransform().SetPosition({0, 0, 10});
            eye->GetTransform().SetEulerAngles({0, 180, 0});
            *field = eye->AddComponent<Engine::Camera>();
        }
        cupid = SceneObject::Create("Cupid");
        // Off the screen's middle, which lies at x 0 and y 0 for these cameras, so that the flight
        // to the middle after a win is a real move.
        cupid->GetTransform().SetPosition({0.5f, 0.5f, 0});
        level->CupidRoleEntity = cupid->AddComponent<Quorvane::WeppRoleEntity>();

        // The callbacks take a copy of the pointer and not the member, because the member is
        // pointed at the next level when a test builds several.
        EndsLevel* self = level;
        // AddListeners is empty in this level, so the three ways to end it are joined here: a full
        // meter wins, the timer's end and a catch both lose.
        bar->OnFinish = [self] { self->OnWin(); };
        level->TimeBar->OnTimeEnd = [self] { self->OnLose(); };
        level->ObserversServer->onCatch = [self] { self->OnLose(); };
        // This frame is not added to elapsed, so the clock still reads 0 when the level is handed
        // to the test.
        Step();
        return level;
    }

    void StepSeconds(float seconds)
    {
        // Rounding instead of cutting keeps a float quotient just under a whole number from
        // costing a frame.
        const int frames = static_cast<int>(std::lround(seconds / FrameTime));
        for (int i = 0; i < frames; ++i) {
            elapsed += FrameTime;
            Step();
        }
    }
    // Steps until the condition holds (at most `limit` seconds); the simulated second it held at.
    float StepUntil(const std::function<bool()>& condition, float limit = 10)
    {
        // The condition is asked before each step, so one that already holds costs no frame. It is
        // asked again after the loop and must therefore change nothing. When the limit runs out
        // the test is marked failed but goes on with the time reached.
        for (float waited = 0; waited < limit && !condition(); waited += FrameTime) {
            elapsed += FrameTime;
            Step();
        }
        EXPECT_TRUE(condition());
        return elapsed;
    }

    std::shared_ptr<GameRecordStateModel> record;
    std::shared_ptr<GameGlobalData> global;
    // The last level made. Loops that destroy it call MakeLevel again before they use the pointer.
    EndsLevel* level = nullptr;
    SceneObject* popups = nullptr;
    SceneObject* cupid = nullptr;
    // Simulated seconds summed by StepSeconds and StepUntil; a bare Step does not move it.
    float elapsed = 0;
};

// The tolerance for event times, about 0.042 s: two frames at 60 a second for steps that hand over
// to one another, and half a frame for rounding.
constexpr float Frames2 = 2.5f / 60.0f;

TEST_F(DateGameEndsTest, AWinWithoutAWeaponShootsNothingAndOpensItsPopupAfterCastTimeAndThreeSeconds)
{
    MakeLevel();
    // Set beforehand so that the check after the popup closes sees the flag being cleared and not
    // merely left at false.
    global->isReplayDataGame = true;
    const int missionId = MissionController::GetInstance().GetCurMissionData()->ID();
    level->ProcressBar->UpdateBarProcress(1);
    const float full = StepUntil([this] { return level->_DateGameWin; });
    EXPECT_TRUE(level->_DateGameSceneEnd);
    EXPECT_TRUE(level->CupidWeaponId.empty());

    // The default weapon casts for a second, then the kiss and its effect come without a shot.
    StepSeconds(1 - Frames2);
    // An instantiated copy carries its template's name with "(Clone)" behind it, so this is what
    // to look for under the popup parent.
    const std::string effectName = std::string(DateGameSceneManagerBase::FinishEffectPath) + "(Clone)";
    EXPECT_EQ(popups->GetTransform().Find(effectName), nullptr);
    const float effect = StepUntil([&] { return popups->GetTransform().Find(effectName) != nullptr; });
    EXPECT_NEAR(effect - full, 1.0f, Frames2);
    // Bullets are made as children of the cupid, so a cupid without children has fired nothing.
    EXPECT_EQ(cupid->GetTransform().ChildCount(), 0) << "no bullet";

    // The popup comes 3 s later and opens after its half-second scale-in: only then is the
    // mission complete.
    const float made = StepUntil([this] { return static_cast<bool>(level->WinPopup); });
    // One second of casting and three of waiting make 4 s from the full meter; the scale-in below
    // brings it to 4.5 s. The mission count must still be 3 in between.
    EXPECT_NEAR(made - full, 4.0f, Frames2);
    EXPECT_EQ(record->DateGameFinishedTimes(), 3);
    const float opened = StepUntil([this] { return record->DateGameFinishedTimes() != 3; });
    EXPECT_NEAR(opened - full, 4.5f, Frames2);
    EXPECT_EQ(record->DateGameFinishedTimes(), 4);
    // The slot may be empty or already hold another mission. Both are accepted, as long as the won
    // id is no longer current.
    const MissionData* left = MissionController::GetInstance().GetCurMissionData();
    EXPECT_TRUE(!left || left->ID() != missionId) << "the won mission leaves its slot";

    // The cupid flies to the middle of the screen and grows.
    StepSeconds(0.8f);
    // Viewport coordinates run from 0 to 1 across the screen, so 0.5 and 0.5 are its middle
    // whatever the resolution.
    const Engine::Vector3 at = level->m_CupidCamera->WorldToViewportPoint(cupid->GetTransform().Position());
    EXPECT_NEAR(at.x, 0.5f, 1e-3f);
    EXPECT_NEAR(at.y, 0.5f, 1e-3f);
    EXPECT_NEAR(cupid->GetTransform().LocalScale().x, 0.3f, 1e-4f);

    // Emptied so that the scene message searched for below can only come from closing the popup.
    Log().Clear();
    level->WinPopup->HidePoup();
    StepSeconds(0.6f);
    EXPECT_FALSE(global->isReplayDataGame);
    EXPECT_TRUE(Log().ContainsAny("EnterScene is Map"));
    // Closing the popup must not count the same win a second time.
    EXPECT_EQ(record->DateGameFinishedTimes(), 4);
}

TEST_F(DateGameEndsTest, OnlyTheFirstEndOfALevelCounts)
{
    // The ends are fired in a row with no frame between them, the tightest case for a level that
    // must accept just one. The two numbers are the popups expected once the waiting is over.
    struct Case {
        const char* name;
        std::vector<std::function<void(EndsLevel&)>> ends;
        int losePopups;
        int winPopups;
    };
    auto catchKiss = [](EndsLevel& l) { l.ObserversServer->CatchKiss(); };
    // Calls the timer's callback directly, so the case does not depend on a running count-down.
    auto timerEnd = [](EndsLevel& l) { l.TimeBar->OnTimeEnd(); };
    auto full = [](EndsLevel& l) { l.ProcressBar->Finish(); };
    const std::vector<Case> cases = {
        {"catch, then the timer", {catchKiss, timerEnd}, 1, 0},
        {"the timer, then a catch", {timerEnd, catchKiss, catchKiss}, 1, 0},
        {"a full meter, then the timer", {full, timerEnd}, 0, 1},
        {"the timer, then a full meter", {timerEnd, full}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLevel();
        for (const auto& end : c.ends)
            end(*level);
        // Just short of the three seconds a lose popup takes, so one that came early would be
        // caught here.
        StepSeconds(2.9f);
        EXPECT_EQ(CountUnder<DateGameLosePopup>(popups), 0);
        // Now 5.4 s after the ends, beyond both the lose popup at 3 s and the win popup at 4 s. A
        // popup from the second end would have appeared by this time as well.
        StepSeconds(2.5f);
        EXPECT_EQ(CountUnder<DateGameLosePopup>(popups), c.losePopups);
        EXPECT_EQ(CountUnder<DateGameWinPopup>(popups), c.winPopups);
        EXPECT_EQ(level->_DateGameWin, c.winPopups == 1);
        // The level and the popups under it are gone after the step, so the next case counts from
        // nothing.
        Engine::Object::Destroy(level->GetSceneObject());
        Step();
    }
}

TEST_F(DateGameEndsTest, TheTimersEndShowsTheLosePopupThreeSecondsLater)
{
    MakeLevel();
    level->TimeBar->SetTime(0.5f);
    level->TimeBar->StartCountDown();
    const float lost = StepUntil([this] { return level->_DateGameSceneEnd; });
    // Compared with 0.5 directly and not as a difference, because elapsed was still 0 when the
    // count-down began.
    EXPECT_NEAR(lost, 0.5f, Frames2);
    EXPECT_FALSE(level->_DateGameWin);
    EXPECT_TRUE(level->ProcressBar->finish) << "the meter is frozen";
    const float shown = StepUntil([this] { return static_cast<bool>(level->LosePopup); });
    EXPECT_NEAR(shown - lost, 3.0f, Frames2);
}

TEST_F(DateGameEndsTest, TheLosePopupReplaysTheSameSceneOrGivesTheMissionUp)
{
    // The mission is lost in just one case, giving up while the first task is not yet done.
    // Replaying, or giving up later on, keeps it.
    struct Case {
        const char* name;
        bool replay;
        bool firstTaskDone;
        const char* entered;
        bool missionKept;
    };
    const Case cases[] = {
        {"replay", true, true, "EnterScene is DateGame_Park", true},
        {"give up", false, true, "EnterScene is Map", true},
        {"give up the first mission", false, false, "EnterScene is Map", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionController& missions = MissionController::GetInstance();
        // A case that loses its mission leaves none current, so one is made before its id is read.
        if (!missions.GetCurMissionData())
            missions.HandleCreateMission();
        const int missionId = missions.GetCurMissionData()->ID();
        record->SetIsFirstTaskComplete(c.firstTaskDone);
        record->SetLastKissFail(false);
        // Set to the opposite of what the case expects, so the check below proves that the popup
        // wrote the flag.
        global->isReplayDataGame = !c.replay;
        MakeLevel();
        level->ObserversServer->CatchKiss();
        // The popup is made after three seconds; the other 0.6 s let it settle before a button is
        // used.
        StepSeconds(3.6f);
        ASSERT_TRUE(level->LosePopup);
        Log().Clear();
        if (c.replay)
            level->LosePopup->Replay();
        else
            level->LosePopup->HidePoup();
        StepSeconds(0.6f);
        EXPECT_TRUE(Log().ContainsAny(c.entered));
        EXPECT_EQ(global->isReplayDataGame, c.replay);
        EXPECT_EQ(record->LastKissFail(), !c.replay);
        const MissionData* mission = missions.GetCurMissionData();
        // No mission at all counts as not kept, which is what the third case expects.
        EXPECT_EQ(mission && mission->ID() == missionId, c.missionKept);
        Engine::Object::Destroy(level->GetSceneObject());
        Step();
    }
}

TEST_F(DateGameEndsTest, TheLastCameraMoveFollowsTheOnlookerWhoWatched)
{
    // One row for each way the last move can go. fieldOfViewDrop is how many degrees the view
    // narrows, and cameraAt is where the camera ends.
    struct Case {
        const char* name;
        bool win;
        DateGameObserverState state;
        Engine::Vector3 cameraPos;
        float fieldOfViewDrop;
        Engine::Vector3 cameraAt;
    };
    const Engine::Vector3 start(0, 0, 10);
    const Engine::Vector3 spot(1, 2, 3);
    // The camera travels to the spot only for a loss with an onlooker in Observe who has one; the
    // view then stays as wide as it was. A zero cameraPos means no spot and narrows by 5. A win or
    // an unwatched loss narrows by 15, even though the onlooker has a spot.
    const Case cases[] = {
        {"a win", true, DateGameObserverState::Observe, spot, 15, start},
        {"a loss nobody watched", false, DateGameObserverState::Idle, spot, 15, start},
        {"a watcher without a camera spot", false, DateGameObserverState::Observe, {}, 5, start},
        {"a watcher with a camera spot", false, DateGameObserverState::Observe, spot, 0, spot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLevel();
        auto* watcher = Child(level->GetSceneObject(), "Onlooker")->AddComponent<StillObserver>();
        watcher->State = c.state;
        watcher->cameraPos = c.cameraPos;
        level->ObserversServer->AddObserver(watcher);
        Engine::Camera* camera = level->m_MainCamera.Get();
        const float fieldOfView = camera->FieldOfView();
        // Put at 0 first, so that the 2 expected below must come from the level's end.
        level->m_CupidCamera->SetDepth(0);
        if (c.win)
            level->OnWin();
        else
            level->OnLose();
        StepSeconds(3.1f);
        EXPECT_FLOAT_EQ(level->m_CupidCamera->Depth(), 2);
        EXPECT_NEAR(camera->FieldOfView(), fieldOfView - c.fieldOfViewDrop, 1e-3f);
        const Engine::Vector3 at = camera->GetTransform().LocalPosition();
        // A squared distance: 1e-6 allows the camera to be 0.001 units off.
        EXPECT_NEAR((at - c.cameraAt).SqrMagnitude(), 0, 1e-6f);
        // The cameras are not children of the level, so destroying the level would leave them in
        // the scene for the next case.
        for (auto* eye : {level->m_MainCamera.Get(), level->m_CupidCamera.Get()})
            Engine::Object::Destroy(eye->GetSceneObject());
        Engine::Object::Destroy(level->GetSceneObject());
        Step();
    }
}

TEST_F(DateGameEndsTest, TheBulletLeavesTheBubbleBoneAndReachesTheCouplesHeads)
{
    MakeLevel();
    SceneObject* bone = Child(cupid, "Dummy005");
    // Away from the cupid's own place at 0.5 and 0.5, so a bullet that started from the cupid
    // itself would fail the position check.
    bone->GetTransform().SetPosition({0.4f, 0.6f, 0});
    const Engine::Vector3 heads[] = {{-0.3f, 0.2f, 0}, {0.1f, 0.4f, 0}};
    int i = 0;
    // Fills both role fields through pointers. Each body needs a child with the head bone's name,
    // for the target is worked out from the two heads.
    for (auto* role : {&level->MainRoleEntity, &level->LessRoleEntity}) {
        SceneObject* body = SceneObject::Create("Role");
        Child(body, DateGameObserverBase::HeadBoneName)->GetTransform().SetPosition(heads[i++]);
        *role = body->AddComponent<Quorvane::WeppRoleEntity>();
    }
    level->CupidWeaponId = "cupid_weapon_003";
    Log().Clear();
    // The routine runs up to its first wait within this call, so the bullet can be looked for
    // without stepping a frame.
    level->StartRoutine(level->CupidShoot());
    SceneObject* bullet = nullptr;
    // The bone is a child of the cupid too. The sprite renderer tells the bullet apart, and the
    // search includes inactive objects because the bullet is still hidden.
    for (int c = 0; c < cupid->GetTransform().ChildCount(); ++c)
        if (cupid->GetTransform().GetChild(c)->GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>(true))
            bullet = &cupid->GetTransform().GetChild(c)->GetSceneObject();
    ASSERT_NE(bullet, nullptr) << "made from its template under the cupid";
    EXPECT_FALSE(Log().ContainsAny(".prefab"));
    // A Ref turns false when its object is destroyed, which a raw pointer cannot show; the last
    // two checks rely on it.
    Engine::Ref<SceneObject> shot(bullet);
    EXPECT_FALSE(bullet->ActiveSelf()) << "hidden for its first frame";
    EXPECT_NEAR((bullet->GetTransform().Position() - Engine::Vector3(0.4f, 0.6f, 0)).SqrMagnitude(), 0, 1e-8f);
    EXPECT_FLOAT_EQ(bullet->GetTransform().LocalScale().x, 2);
    Step();
    EXPECT_TRUE(bullet->ActiveSelf());
    StepSeconds(0.5f);
    // Halfway between the heads: (-0.3 + 0.1) / 2 = -0.1 and (0.2 + 0.4) / 2 = 0.3.
    const Engine::Vector3 middle = (heads[0] + heads[1]) * 0.5f;
    EXPECT_NEAR((bullet->GetTransform().Position() - middle).SqrMagnitude(), 0, 1e-6f);
    auto* model = bullet->GetComponentInChildren<Engine::SpriteRenderer>(true);
    // The model alone is switched off on arrival; the bullet object lives on for another second.
    EXPECT_FALSE(model->GetSceneObject()->ActiveSelf());
    // 0.9 s after the hit the bullet must still exist, and at 1.1 s it must be gone, which
    // brackets the one second from both sides.
    StepSeconds(0.9f);
    EXPECT_TRUE(shot);
    StepSeconds(0.2f);
    EXPECT_FALSE(shot) << "gone a second after it hid";
}

TEST_F(DateGameEndsTest, EveryWeaponOfTheTableShipsABulletWithAModelAndATrail)
{
    using Load = Quorvane::WeppLoad;
    for (int n = 1; n <= 8; ++n) {
        // The two zeros are fixed text, so the id has the right form for one-digit numbers alone.
        const std::string id = "cupid_weapon_00" + std::to_string(n);
        SCOPED_TRACE(id);
        SceneObject* bullet =
            Load::Instantiate(DateGameToolKit::GetBulletPath(id), nullptr, Load::TransStayOption::Non);
        ASSERT_NE(bullet, nullptr);
        // Inactive parts are searched as well, so a model or trail that starts switched off still
        // counts.
        EXPECT_NE(bullet->GetComponentInChildren<Engine::Renderer>(true), nullptr);
        EXPECT_NE(bullet->GetComponentInChildren<Engine::ParticleSystem>(true), nullptr);
    }
    // A template that fails to load is taken to leave its .prefab path in the log.
    EXPECT_FALSE(Log().ContainsAny(".prefab"));
}

} // namespace
