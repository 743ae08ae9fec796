/*
 * Pins down when component hooks run, in which order, and what happens when objects are destroyed,
 * deactivated or throw in the middle of a frame. Most tests attach components that append
 * "label.Hook" to one shared list, drive frames with Step(), and compare the whole list with the
 * expected sequence. Objects are often built inactive, labelled and then activated, because
 * attaching to an active object runs Awake and OnEnable at once. The remaining tests cover
 * application messages and component queries.
 */
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// One list for all recorders, so that the order between different components shows, not just the
// order within each.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    // Stays "?" until a test sets it, so hooks that run inside AddComponent are logged as
    // "?.Awake" and "?.OnEnable".
    std::string label = "?";
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

class LifeCycleTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The list is global and outlives each test, so entries left by the previous one have to
        // go.
        g_calls.clear();
    }
    Recorder* AddRecorder(SceneObject* o, std::string label)
    {
        auto* r = o->AddComponent<Recorder>();
        r->label = std::move(label);
        return r;
    }
};

TEST_F(LifeCycleTest, HooksRunInTheDocumentedOrder)
{
    SceneObject* parent = SceneObject::Create("Parent");
    // Labels are set after AddComponent, so the first Awake/OnEnable are read from "?"; build
    // inactive instead so that the order shows on activation.
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("Child");
    // The child is active itself but now sits under an inactive parent, so attaching its recorder
    // below runs no hook yet.
    child->GetTransform().SetParent(&parent->GetTransform());
    AddRecorder(parent, "P");
    AddRecorder(child, "C");
    parent->SetActive(true);
    Step();
    Step();
    // Destroy only marks the parent. The next Step runs no further Update for either object and
    // ends with the teardown, child before parent.
    Object::Destroy(parent);
    Step();

    EXPECT_THAT(g_calls, ElementsAre("P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", // activation
                                     "P.Start", "C.Start", "P.Update", "C.Update", "P.LateUpdate",
                                     "C.LateUpdate",                                         // frame 1
                                     "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", // frame 2
                                     "C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"));
}

TEST_F(LifeCycleTest, InactiveObjectsAwakeOnlyWhenFirstActivated)
{
    SceneObject* o = SceneObject::Create("O");
    o->SetActive(false);
    Recorder* r = AddRecorder(o, "R");
    Step();
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    Step();
    // No Step lies between these two calls, so OnDisable and OnEnable come straight from the
    // activation change. Awake and Start do not repeat on the second activation.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_THAT(g_calls, ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate", "R.OnDisable",
                                     "R.OnEnable"));
    EXPECT_TRUE(r->HasStarted());
}

TEST_F(LifeCycleTest, DisabledComponentAwakesButDoesNotStartUntilEnabled)
{
    SceneObject* o = SceneObject::Create("O");
    o->SetActive(false);
    Recorder* r = AddRecorder(o, "R");
    // Disabled before the first activation, so activating the object brings Awake alone and the
    // Step after it adds nothing. Enabling then brings OnEnable, and Start waits for the following
    // frame.
    r->SetEnabled(false);
    o->SetActive(true);
    Step();
    r->SetEnabled(true);
    Step();
    EXPECT_THAT(g_calls, ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"));
}

// Marks its target from inside Update. The tests create it before the victim, so its Update comes
// first in the frame.
class Destroyer : public Component {
public:
    Ref<SceneObject> target;
    void Update() override { Object::Destroy(target.Get()); }
};

TEST_F(LifeCycleTest, DestroyDuringUpdateIsDeferredAndHandlesReadNullAfterwards)
{
    auto* destroyer = SceneObject::Create("Killer")->AddComponent<Destroyer>();
    SceneObject* victim = SceneObject::Create("Victim");
    victim->SetActive(false);
    AddRecorder(victim, "V");
    victim->SetActive(true);
    destroyer->target = victim;
    Ref<SceneObject> held(victim);
    Ref<Component> heldComponent(victim->GetComponent<Recorder>());

    // Killer updates first and marks the victim: the victim stops updating at once but is only
    // gone at the end of the frame.
    Step();
    EXPECT_FALSE(held);
    EXPECT_FALSE(heldComponent);
    EXPECT_TRUE(held.IsMissing());
    // V.Start is there but V.Update is not: the frame's Start calls run before its Update calls,
    // and the Killer's Update marks the victim before the victim's own turn.
    EXPECT_THAT(g_calls, ElementsAre("V.Awake", "V.OnEnable", "V.Start", "V.OnDisable", "V.OnDestroy"));
    EXPECT_EQ(Runtime().ObjectCount(), 1u);
}

// The FrameEnd hooks come last: they see what the frame's destructions did (a save from an
// OnDestroy reaches the frame's commit).
TEST_F(LifeCycleTest, FrameEndHooksRunAfterTheFramesDestructions)
{
    auto* destroyer = SceneObject::Create("Killer")->AddComponent<Destroyer>();
    SceneObject* victim = SceneObject::Create("Victim");
    AddRecorder(victim, "V");
    destroyer->target = victim;
    // Registered ahead of the EndOfFrame hook although it is expected to run after it, so the
    // order must come from the phase and not from registration.
    Runtime().AddFrameHook(FramePhase::FrameEnd, [] { g_calls.push_back("FrameEnd"); });
    Runtime().AddFrameHook(FramePhase::EndOfFrame, [] { g_calls.push_back("EndOfFrame"); });
    Step();
    // Stops the test here if there are fewer than two entries, since end() - 2 would then point
    // before the start of the list.
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(g_calls.end() - 2, g_calls.end()), ElementsAre("V.OnDestroy", "FrameEnd"));
    // The last two places are taken by V.OnDestroy and FrameEnd, so a single EndOfFrame entry must
    // have run before the destruction.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "EndOfFrame"), 1);
}

class SelfDestroyer : public Component {
public:
    int updates = 0;
    void Update() override
    {
        // Counted before the destroy call, so that no member is touched after the component's own
        // object has been torn down.
        ++updates;
        Object::DestroyImmediate(GetSceneObject());
    }
};

TEST_F(LifeCycleTest, StructuralEditsDuringTraversalAreSafe)
{
    // An object destroying itself at once in Update, and objects created in Update, neither
    // break the frame; new components first update in the next frame.
    class Spawner : public Component {
    public:
        int spawned = 0;
        void Update() override
        {
            // Spawns on the first Update only. The label is set after AddComponent returns, which
            // is why the first frame logs "?" and the second logs "S".
            if (spawned++ == 0)
                SceneObject::Create("Spawned")->AddComponent<Recorder>()->label = "S";
        }
    };
    SceneObject::Create("A")->AddComponent<SelfDestroyer>();
    SceneObject::Create("B")->AddComponent<Spawner>();
    g_calls.clear();
    Step();
    EXPECT_THAT(g_calls, ElementsAre("?.Awake", "?.OnEnable"));
    g_calls.clear();
    Step();
    EXPECT_THAT(g_calls, ElementsAre("S.Start", "S.Update", "S.LateUpdate"));
    EXPECT_EQ(SceneObject::Find("A"), nullptr);
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifeCycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn)
{
    SceneObject* o = SceneObject::Create("Bad");
    o->AddComponent<Thrower>();
    // Created after the throwing object, so its Update is due after the exception. The clear below
    // drops the "?" entries that attaching to an active object logged.
    AddRecorder(SceneObject::Create("Good"), "G");
    g_calls.clear();
    Step();
    EXPECT_TRUE(Log().Contains(LogType::Exception, "Exception in Update of Thrower on 'Bad': boom"));
    EXPECT_THAT(g_calls, ElementsAre("G.Start", "G.Update", "G.LateUpdate"));
}

TEST_F(LifeCycleTest, ApplicationMessagesReachActiveComponents)
{
    class Listener : public Component {
    public:
        std::vector<std::string> got;
        void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { got.push_back("quit"); }
    };
    auto* active = SceneObject::Create("A")->AddComponent<Listener>();
    SceneObject* hidden = SceneObject::Create("H");
    auto* inactive = hidden->AddComponent<Listener>();
    hidden->SetActive(false);
    Runtime().SendApplicationPause(true);
    Runtime().SendApplicationFocus(false);
    Runtime().Quit();
    // The second call must add nothing: the listener below holds a single "quit".
    Runtime().Quit();
    EXPECT_THAT(active->got, ElementsAre("pause", "blur", "quit"));
    EXPECT_TRUE(inactive->got.empty());
}

TEST_F(LifeCycleTest, ComponentQueriesFollowAttachmentAndHierarchyOrder)
{
    struct IThing {
        virtual ~IThing() = default;
    };
    class Thing : public Component, public IThing {};
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    a->GetTransform().SetParent(&root->GetTransform());
    b->GetTransform().SetParent(&root->GetTransform());
    auto* ta = a->AddComponent<Thing>();
    auto* tb = b->AddComponent<Thing>();
    // Deactivated only after its component is attached. Queries from the root then skip B unless
    // given true, while the upward query from B still finds B's own component, as it starts at the
    // object itself.
    b->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<IThing>(), ta);
    EXPECT_THAT(root->GetComponentsInChildren<Thing>(), ElementsAre(ta));
    EXPECT_THAT(root->GetComponentsInChildren<Thing>(true), ElementsAre(ta, tb));
    EXPECT_EQ(b->GetComponentInParent<Thing>(), tb);
    EXPECT_EQ(root->GetComponent<Thing>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Thing>(), ta);
}

} // namespace
