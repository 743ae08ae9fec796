/*
 * Steps onlookers through warning, getting ready, observing and idling, and checks when the
 * level's server turns an observed flirt into a catch. A bare onlooker is registered under one
 * kind, so the cycle tests can add it by hand and the server tests get the same class through the
 * factory. Listeners on the shared signals collect marks and beams, and Record adds each change of
 * state with its simulated second. The factory's table and the server's god time flag are static
 * and outlive a test, so the fixture puts them back afterwards. Onlookers get one plain Step
 * before a show starts, which the fixture's clock does not count.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/scenes/dating/DateGameObserverBase.h"
#include "game/scenes/dating/DateGameObserverKinds.h"
#include "game/scenes/dating/DateGameObserverWithInfos.h"
#include "game/scenes/dating/DateGameObserversServer.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Game::DateGameObserverState;
using Game::DateGameRolerState;
using Game::WarningActType;
using State = DateGameObserverState;

// An onlooker with the base's cycle and handlers and no character: the tests watch its states,
// marks and beams.
class TestObserver : public Game::DateGameObserverWithInfos {
public:
    // Only counts the calls, so the infos stay empty and a test can tell that the start asked for
    // them exactly once.
    void InitInfos() override { ++initInfos; }
    // Skips making a character unless baseRole is set. The base's version is named outright, so
    // the call can't come back to this override.
    void CreateRoleEntity() override
    {
        if (baseRole)
            DateGameObserverBase::CreateRoleEntity();
    }

    int initInfos = 0;
    bool baseRole = false;
};

constexpr Game::ObserverType Kind = Game::ObserverType::Boy_Stand_PlayPhone;

class DateGameObserversTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Fixed so that random picks repeat from run to run.
        Engine::Random::InitState(7);
        Game::DateGameObserverFactory::Register<TestObserver>(Kind);
        warnings = std::make_shared<Game::WarningSingle>();
        beams = std::make_shared<Game::ObserberWatchBeamSingle>();
        // Every act is kept here, also the ones about the think bubble, so a test sees the full
        // order of what an onlooker sends.
        warnings->AddListener([this](Quorvane::WeppRoleEntity*, WarningActType act, Engine::Vector2 offset) {
            acts.push_back(act);
            lastOffset = offset;
        });
        beams->AddListener([this](Engine::Transform*, float time, Engine::Vector3 offset) {
            beamTimes.push_back(time);
            beamOffset = offset;
        });
    }
    void TearDown() override
    {
        // Tests replace or unregister kinds in the factory, so the game's own are registered again
        // for whatever runs next.
        Game::DateGameObserverKinds::RegisterAll();
        Game::DateGameObserversServer::isGodTime = false;
        EngineTest::TearDown();
    }

    // startTime 1, warning 1 (0.7 marked and 0.3 getting ready), observe 2, idle 3.
    static Game::DateGameObserverLevel ShortLevel() { return {1, 3, 3, 1, 2}; }

    // Adds the onlooker directly, without factory or server, and sets its row and signals before
    // the first Step.
    TestObserver* MakeObserver(Game::DateGameObserverLevel level = ShortLevel())
    {
        auto* observer = Engine::SceneObject::Create("Observer")->AddComponent<TestObserver>();
        observer->Level = level;
        observer->warningSingle = warnings;
        observer->WatchBeamSingle = beams;
        return observer;
    }

    // Records every reported state with the simulated second it came at.
    void Record(TestObserver& observer)
    {
        observer.onStateChangel = [this](State state) { changes.emplace_back(state, elapsed); };
    }

    void StepSeconds(float seconds)
    {
        const int frames = static_cast<int>(std::lround(seconds / FrameTime));
        for (int i = 0; i < frames; ++i) {
            // Advanced before the frame runs, so a state reported during the frame gets the second
            // at which that frame ends. Plain Step calls don't count, which makes 0 the moment of
            // StartShow in the tests that time the cycle.
            elapsed += FrameTime;
            Step();
        }
    }

    Game::DateGameMissionObserverData Row(Game::DateGameDir pointDir) const
    {
        Game::DateGameMissionObserverData row;
        row.ObserverData.observerType = Kind;
        // Position, turn and camera place hold different numbers, so a mix-up between them would
        // show in the placement test.
        row.watchPoint = Game::SceneWatchPoint(pointDir, Game::DateGameMove::Stand, {1, 2, 3}, {0, 90, 0}, {4, 5, 6});
        row.observerLevel = ShortLevel();
        return row;
    }

    std::shared_ptr<Game::WarningSingle> warnings;
    std::shared_ptr<Game::ObserberWatchBeamSingle> beams;
    std::vector<WarningActType> acts;
    Engine::Vector2 lastOffset;
    std::vector<float> beamTimes;
    Engine::Vector3 beamOffset;
    std::vector<std::pair<State, float>> changes;
    float elapsed = 0;
};

// Within a frame or two of the planned second.
void ExpectAt(const std::pair<State, float>& change, State state, float second)
{
    EXPECT_EQ(change.first, state);
    // 2.5 frames at 60 a second allow about 0.04 s, far less than the shortest stage of 0.3 s.
    EXPECT_NEAR(change.second, second, 2.5f / 60.0f) << static_cast<int>(state);
}

TEST_F(DateGameObserversTest, CycleStartsWithAWarningAndRepeatsAfterIdling)
{
    TestObserver* observer = MakeObserver();
    Record(*observer);
    Step();
    EXPECT_EQ(observer->initInfos, 1);
    observer->StartShow();
    // A full round lasts 0.7 + 0.3 + 2 + 3 = 6 s, so the second warning comes at 7. Stopping at
    // 7.2 leaves out the next change, due at 7.7.
    StepSeconds(7.2f);

    ASSERT_EQ(changes.size(), 5u);
    ExpectAt(changes[0], State::Warning, 1.0f);
    ExpectAt(changes[1], State::PrepObserve, 1.7f);
    ExpectAt(changes[2], State::Observe, 2.0f);
    ExpectAt(changes[3], State::Idle, 4.0f);
    ExpectAt(changes[4], State::Warning, 7.0f);
    // The mark goes up at 1 s and is taken down before the think bubble is cleared on idling at 4
    // s; the last entry is the second round's mark.
    EXPECT_EQ(acts, (std::vector<WarningActType>{WarningActType::add_warning, WarningActType::delete_warning,
                                                 WarningActType::delete_thinkpopup, WarningActType::add_warning}));
    EXPECT_FLOAT_EQ(lastOffset.y, 0.4f);
    // The beam is sent once, with the row's observe time as its length.
    ASSERT_EQ(beamTimes, std::vector<float>{2.0f});
    EXPECT_FLOAT_EQ(beamOffset.y, 0.05f);
}

TEST_F(DateGameObserversTest, CatchDuringAWaitEndsTheCycleWithoutAnotherMarkOrBeam)
{
    TestObserver* observer = MakeObserver();
    Step();
    observer->StartShow();
    StepSeconds(2.5f);
    ASSERT_EQ(observer->State, State::Observe);
    acts.clear();

    observer->Catch();
    // The second call must do nothing: one delete_warning is expected in all.
    observer->Catch();
    // Longer than the 6 s round, so a wait still running from before the catch would have shown
    // itself by a new mark or beam.
    StepSeconds(10);
    EXPECT_EQ(observer->State, State::Catch);
    EXPECT_EQ(acts, std::vector<WarningActType>{WarningActType::delete_warning});
    EXPECT_EQ(beamTimes.size(), 1u);
    EXPECT_TRUE(observer->isEnd());
}

TEST_F(DateGameObserversTest, PauseHoldsTheStateUntilCleared)
{
    TestObserver* observer = MakeObserver();
    Step();
    observer->StartShow();
    StepSeconds(4.5f);
    ASSERT_EQ(observer->State, State::Idle);
    observer->Pause = true;
    // Idling was due to end at 7 s, well within the hold.
    StepSeconds(10);
    EXPECT_EQ(observer->State, State::Idle);

    Record(*observer);
    observer->Pause = false;
    // The warning follows within 0.15 s although 2.5 s of idling were left when the hold began, so
    // the wait runs on during a pause and only the change of state is held back.
    StepSeconds(0.15f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, State::Warning);

    // Finished while held, it stays finished when let go.
    observer->Pause = true;
    // The marked part of the warning lasts 0.7 s, so a change to getting ready is already due when
    // Finish is called. It must not overwrite the finished state once the pause is lifted.
    StepSeconds(1);
    observer->Finish();
    observer->Pause = false;
    StepSeconds(10);
    EXPECT_EQ(observer->State, State::Finish);
}

TEST_F(DateGameObserversTest, StateChangeRunsHandlersOnlyForANewState)
{
    TestObserver* observer = MakeObserver();
    int idles = 0, warningEvents = 0;
    observer->OnIdle = [&] { ++idles; };
    observer->OnWarning = [&] { ++warningEvents; };
    Record(*observer);

    // No frame is stepped in this test: handlers, signals and the report all run inside the call
    // that changes the state.
    observer->ChangeIdle();
    observer->ChangeIdle();
    observer->ChangeWarning();
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(warningEvents, 1);
    // Three calls give two reports, because the repeated idle is dropped before anything is told.
    EXPECT_EQ(changes.size(), 2u);
    // Idle always clears a think bubble, even one never shown.
    EXPECT_EQ(acts, (std::vector<WarningActType>{WarningActType::delete_thinkpopup, WarningActType::add_warning}));
}

TEST_F(DateGameObserversTest, ShortestWarningGoesStraightToGettingReady)
{
    // Getting ready takes the last 0.3 s of a warning, and a warning of 0.3 leaves 0 s for the
    // marked part. Warning and PrepObserve are therefore both expected at 1.0, in that order, and
    // Observe at 1.3.
    TestObserver* observer = MakeObserver({1, 3, 3, 0.3f, 2});
    Record(*observer);
    Step();
    observer->StartShow();
    StepSeconds(1.5f);
    ASSERT_GE(changes.size(), 3u);
    ExpectAt(changes[0], State::Warning, 1.0f);
    ExpectAt(changes[1], State::PrepObserve, 1.0f);
    ExpectAt(changes[2], State::Observe, 1.3f);
}

TEST_F(DateGameObserversTest, MirrorFlipsTheAnimatorsHolders)
{
    TestObserver* observer = MakeObserver();
    Engine::Transform& own = observer->GetTransform();
    auto* direct = Engine::SceneObject::Create("Prop");
    direct->GetTransform().SetParent(&own, false);
    auto* nestedParent = Engine::SceneObject::Create("Seat");
    nestedParent->GetTransform().SetParent(&own, false);
    auto* nested = Engine::SceneObject::Create("Cup");
    nested->GetTransform().SetParent(&nestedParent->GetTransform(), false);
    // One animator sits right under the onlooker and one under a seat in between, as the two are
    // flipped in different ways.
    observer->AllAnimators = {direct->AddComponent<Engine::Animator>(), nested->AddComponent<Engine::Animator>()};

    // Without the mirror flag the call must change neither scales nor parents.
    observer->Mirror();
    EXPECT_FLOAT_EQ(nestedParent->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(direct->GetTransform().Parent(), &own);

    observer->mirror = true;
    observer->Mirror();
    EXPECT_FLOAT_EQ(nestedParent->GetTransform().LocalScale().x, -1);
    // The seat can carry the flip for the cup, but the prop's only parent is the onlooker itself.
    // A new holder of the same name is put between them and takes the -1, so the prop's own scale
    // stays 1.
    Engine::Transform* holder = direct->GetTransform().Parent();
    ASSERT_NE(holder, &own);
    EXPECT_EQ(holder->GetSceneObject().Name(), "Prop");
    EXPECT_EQ(holder->Parent(), &own);
    EXPECT_FLOAT_EQ(holder->LocalScale().x, -1);
    EXPECT_FLOAT_EQ(direct->GetTransform().LocalScale().x, 1);
}

TEST_F(DateGameObserversTest, MissingCharacterAndPropLeaveAPlainOnlooker)
{
    TestObserver* observer = MakeObserver();
    // Lets the base try to make a character, here with paths that lead to nothing.
    observer->baseRole = true;
    observer->SetRoleAnimPath("DateGame/Observer/NoSuchController");
    observer->SetPropPath("DateGame/Observer/NoSuchProp");
    observer->mirror = true;
    Step();
    EXPECT_EQ(observer->ObserverRole(), nullptr);
    EXPECT_TRUE(observer->AllAnimators.empty());
    EXPECT_FALSE(observer->ObserverHead);

    observer->StartShow();
    // 2.5 s lies in the observing stage from 2 to 4 s, so the cycle is shown to run without
    // animators or a head.
    StepSeconds(2.5f);
    EXPECT_EQ(observer->State, State::Observe);
    EXPECT_EQ(beamTimes.size(), 1u);
}

TEST_F(DateGameObserversTest, ServerPlacesTheOnlookerOfTheRowsKind)
{
    auto* server = Engine::SceneObject::Create("Level")->AddComponent<Game::DateGameObserversServer>();
    auto* parent = Engine::SceneObject::Create("Observers");
    // Read from the kind's attribute and not written out, so the test holds whichever way the kind
    // faces.
    const Game::DateGameDir artDir = Game::DateGameObserverTypeExcention::GetAttribute(Kind)->DirState;
    const Game::DateGameDir otherDir =
        artDir == Game::DateGameDir::Left ? Game::DateGameDir::Right : Game::DateGameDir::Left;

    Game::DateGameObserverBase* same = server->CreateObserver(Row(artDir), &parent->GetTransform());
    Game::DateGameObserverBase* other = server->CreateObserver(Row(otherDir), &parent->GetTransform());
    ASSERT_TRUE(same && other);
    EXPECT_EQ(same->GetSceneObject()->Name(), "Boy_Stand_PlayPhone");
    EXPECT_EQ(same->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_FLOAT_EQ(same->GetTransform().LocalPosition().z, 3);
    EXPECT_FLOAT_EQ(same->cameraPos.x, 4);
    EXPECT_FLOAT_EQ(same->Level.observerTime, 2);
    EXPECT_FALSE(same->mirror);
    // The row asks for the direction opposite to the kind's own, and that difference is what sets
    // mirror. Both directions are kept on the onlooker.
    EXPECT_TRUE(other->mirror);
    EXPECT_EQ(other->WatchPointDirState, otherDir);
    EXPECT_EQ(other->ObserverDirState, artDir);
    EXPECT_EQ(server->GetObservers().size(), 2u);

    // A kind without an onlooker of its own gets the fallback kind's, under its own name; with no
    // fallback either there is none.
    Game::DateGameMissionObserverData unknown = Row(artDir);
    unknown.ObserverData.observerType = Game::ObserverType::Police_Shop;
    // Removes this kind's own entry, so the server has to fall back on the one registered for
    // Kind.
    Game::DateGameObserverFactory::Unregister(unknown.ObserverData.observerType);
    Game::DateGameObserverBase* standIn = server->CreateObserver(unknown, &parent->GetTransform());
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->GetSceneObject()->Name(), "Police_Shop");
    // With the fallback gone too, CreateObserver gives null, logs the kind's name and adds nothing
    // to its list, which stays at three.
    Game::DateGameObserverFactory::Unregister(Kind);
    EXPECT_EQ(server->CreateObserver(unknown, &parent->GetTransform()), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "Police_Shop"));
    EXPECT_EQ(server->GetObservers().size(), 3u);
}

// The acceptance path: the onlooker's own cycle turns to Observe while the couple flirts.
TEST_F(DateGameObserversTest, ObservingDuringAFlirtCatchesTheCoupleATenthLater)
{
    auto* server = Engine::SceneObject::Create("Level")->AddComponent<Game::DateGameObserversServer>();
    auto* parent = Engine::SceneObject::Create("Observers");
    Game::DateGameObserverBase* watcher = server->CreateObserver(Row(Game::DateGameDir::Left), &parent->GetTransform());
    Game::DateGameObserverBase* bystander =
        server->CreateObserver(Row(Game::DateGameDir::Left), &parent->GetTransform());
    // Its own cycle would start only after 100 s, so whatever state it reaches in this test comes
    // from the server.
    bystander->Level.startTime = 100;
    int catches = 0;
    float caughtAt = 0;
    server->onCatch = [&] {
        ++catches;
        caughtAt = elapsed;
    };
    Step();
    server->StartShow();
    server->UpdateRoleState(DateGameRolerState::Flirt);

    StepSeconds(1.95f);
    // Observing starts at 1 + 0.7 + 0.3 = 2 s, so nothing can be caught at 1.95.
    EXPECT_EQ(catches, 0);
    StepSeconds(0.3f);
    ASSERT_EQ(catches, 1);
    EXPECT_NEAR(caughtAt, 2.1f, 2.5f / 60.0f);
    EXPECT_EQ(watcher->State, State::Catch);
    // A catch is told to all onlookers, including one that has never looked.
    EXPECT_EQ(bystander->State, State::Catch);
    // Entering Catch does not recompute who is watching.
    EXPECT_TRUE(server->IsWatching());
    // The watcher still counts as watching, yet a catch that is over must not set off another.
    StepSeconds(5);
    EXPECT_EQ(catches, 1);
}

TEST_F(DateGameObserversTest, CatchRuleCases)
{
    struct Case {
        const char* name;
        bool godTime;
        bool flirtFirst;     // the couple flirts before the onlooker observes
        bool endFlirtAtOnce; // the flirt ends within the tenth of a second
        int catches;
    };
    const Case cases[] = {
        {"observe during flirt", false, true, false, 1},
        {"flirt while observed", false, false, false, 1},
        {"flirt ended before the catch", false, true, true, 1},
        {"god time", true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* server = Engine::SceneObject::Create("Level")->AddComponent<Game::DateGameObserversServer>();
        Game::DateGameObserverBase* observer =
            server->CreateObserver(Row(Game::DateGameDir::Left), &server->GetTransform());
        int catches = 0;
        server->onCatch = [&] { ++catches; };
        Step();
        // The flag is static, so each case sets it anew before the flirt and the look begin.
        Game::DateGameObserversServer::isGodTime = c.godTime;
        if (c.flirtFirst)
            server->UpdateRoleState(DateGameRolerState::Flirt);
        // Sets the state directly; no show is started, so nothing but the calls below drives the
        // case.
        observer->StateChange(State::Observe);
        if (!c.flirtFirst)
            server->UpdateRoleState(DateGameRolerState::Flirt);
        if (c.endFlirtAtOnce)
            server->UpdateRoleState(DateGameRolerState::Idle);
        StepSeconds(0.05f);
        // Half of the tenth has passed. The next step brings it to 0.15 s, when a queued catch
        // must have come; one queued by a flirt that ended meanwhile still does.
        EXPECT_EQ(catches, 0);
        StepSeconds(0.1f);
        EXPECT_EQ(catches, c.catches);
        // Takes the onlooker, its child, along, so the next case starts with one of each. It also
        // ends the use of onCatch, which refers to a counter local to this round.
        Engine::Object::DestroyImmediate(server->GetSceneObject());
        EXPECT_FALSE(Game::DateGameObserversServer::isGodTime);
    }
}

TEST_F(DateGameObserversTest, EveryQueuedCatchTellsEveryOnlookerAgain)
{
    auto* server = Engine::SceneObject::Create("Level")->AddComponent<Game::DateGameObserversServer>();
    Game::DateGameObserverBase* observer =
        server->CreateObserver(Row(Game::DateGameDir::Left), &server->GetTransform());
    int catches = 0;
    server->onCatch = [&] { ++catches; };
    Step();
    observer->StateChange(State::Observe);
    server->UpdateRoleState(DateGameRolerState::Flirt);
    // Each report of a flirt under a watching onlooker queues a catch of its own, even when the
    // couple was flirting already. A handler of onCatch must therefore cope with being called
    // twice.
    server->UpdateRoleState(DateGameRolerState::Flirt);
    StepSeconds(0.2f);
    EXPECT_EQ(catches, 2);
    EXPECT_EQ(observer->State, State::Catch);
}

TEST_F(DateGameObserversTest, NoOnlookersNoCatch)
{
    auto* server = Engine::SceneObject::Create("Level")->AddComponent<Game::DateGameObserversServer>();
    int catches = 0;
    server->onCatch = [&] { ++catches; };
    server->StartShow();
    server->UpdateRoleState(DateGameRolerState::Flirt);
    StepSeconds(1);
    // One second is ten times the catch delay, so a queued catch would have been counted.
    EXPECT_EQ(catches, 0);
    EXPECT_FALSE(server->IsWatching());
}

} // namespace
